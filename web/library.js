// JavaScript helpers that SDL, built from its own sources for the web, calls: emscripten links
// them for its own SDL port, here they are pulled in through this entry.
mergeInto(LibraryManager.library, {
  horde_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  horde_sdl_helpers: function () {},
});
