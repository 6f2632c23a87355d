// The page of the web game: checks WebGL 2, takes the one-tab lock on the saved data, turns the
// URL's parameters into the game's command line, shows the download's progress, starts sound
// and fullscreen on the first tap or key, and loads the game (horde-runner.js).
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var statusLine = document.getElementById('status');
  var message = document.getElementById('message');
  var fullscreenButton = document.getElementById('fullscreen');
  var params = new URLSearchParams(location.search);
  var started = Date.now();

  function show(text) {
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
    console.log('horde-runner: ' + text);
  }

  // The command line's useful parts: ?autoplay=1&mode=survival&level=1&seed=3&trace=1
  var FLAGS = ['trace', 'autoplay', 'autoplay-continue', 'autoplay-lobby'];
  var VALUES = ['mode', 'level', 'seed', 'frames', 'seconds', 'plays', 'ads', 'scene'];
  var PAGE_ONLY = ['clock'];
  function commandLine() {
    var args = [];
    params.forEach(function (value, key) {
      if (FLAGS.indexOf(key) >= 0) {
        if (value !== '0' && value !== 'false') {
          args.push('--' + key);
        }
      } else if (VALUES.indexOf(key) >= 0) {
        args.push('--' + key, value);
      } else if (PAGE_ONLY.indexOf(key) < 0) {
        console.warn('horde-runner: the URL parameter "' + key + '" means nothing here; known: ' +
                     FLAGS.concat(VALUES, PAGE_ONLY).join(', '));
      }
    });
    return args;
  }

  // clock=fixed: every animation frame is 1/60 s of the game's clock, however long it took, as
  // in a headless desktop run (so the two can be compared frame for frame); the frames are
  // counted for the test that takes pictures at a frame.
  function fixClock() {
    var realRaf = window.requestAnimationFrame.bind(window);
    Module.hordeFixedClock = true;
    window.hordeFrames = 0;
    window.requestAnimationFrame = function (callback) {
      return realRaf(function (time) {
        window.hordeFrames++;
        callback(time);
      });
    };
  }

  function webgl2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  // Browsers keep sound off until the page is touched; fullscreen also needs a touch.
  var wantsFullscreen = matchMedia('(pointer: coarse)').matches;
  function firstTouch() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') {
      audio.resume();
    }
    if (wantsFullscreen) {
      wantsFullscreen = false;
      goFullscreen();
    }
  }
  function goFullscreen() {
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request && !document.fullscreenElement) {
      try {
        var p = request.call(root, {navigationUI: 'hide'});
        if (p && p.catch) {
          p.catch(function () {});
        }
      } catch (e) {
        // the browser said no: the game goes on in the window
      }
    }
  }
  ['pointerdown', 'touchstart', 'keydown', 'mousedown'].forEach(function (type) {
    window.addEventListener(type, firstTouch, {capture: true, passive: true});
  });
  fullscreenButton.addEventListener('click', function (event) {
    event.stopPropagation();
    goFullscreen();
  });
  if (document.fullscreenEnabled || document.webkitFullscreenEnabled) {
    fullscreenButton.hidden = false;
  }
  document.addEventListener('fullscreenchange', function () {
    fullscreenButton.hidden = !!document.fullscreenElement;
  });

  var Module = (window.Module = {
    canvas: canvas,
    arguments: commandLine(),
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.error(text);
    },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        progress.style.width = Math.round((100 * Number(m[1])) / Number(m[2])) + '%';
        statusLine.textContent = 'Downloading… ' + Math.round(Number(m[2]) / 1048576) + ' MB';
      } else if (text) {
        statusLine.textContent = text;
      }
    },
    onRuntimeInitialized: function () {
      loading.hidden = true;
      canvas.focus();
      console.log('horde-runner: started in ' + (Date.now() - started) + ' ms');
    },
    onGameEnded: function (status) {
      console.log('horde-runner: exit ' + status);
      show(status === 0 ? 'The game has ended. Reload the page to play again.'
                        : 'The game stopped (status ' + status + '). Reload the page to try again.');
    },
    onAbort: function (what) {
      show('The game stopped with an error: ' + what);
    },
    hordeTabLockHeld: false,
  });

  function loadGame() {
    Module.hordeTabLockHeld = true;
    if (params.get('clock') === 'fixed') {
      fixClock();
    }
    var script = document.createElement('script');
    script.src = 'horde-runner.js';
    script.onerror = function () {
      show('The game could not be downloaded. Check the connection and reload the page.');
    };
    document.body.appendChild(script);
  }
  function alreadyOpen() {
    show('Horde Runner is already open in another tab of this browser. Play there, or close it and reload this page.');
  }

  // One tab owns the saved data: a Web Lock held while the tab lives, or where the page is not a
  // secure context (no Web Locks), a claim on a broadcast channel that the owner answers.
  function takeTabLock() {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('horde-runner-saves', {ifAvailable: true}, function (lock) {
        if (!lock) {
          alreadyOpen();
          return;
        }
        loadGame();
        return new Promise(function () {}); // held until the tab closes
      });
      return;
    }
    if (typeof BroadcastChannel === 'undefined') {
      loadGame();
      return;
    }
    var channel = new BroadcastChannel('horde-runner-saves');
    var answered = false;
    channel.onmessage = function (event) {
      if (event.data === 'owned') {
        answered = true;
      } else if (event.data === 'who-owns' && Module.hordeTabLockHeld) {
        channel.postMessage('owned');
      }
    };
    channel.postMessage('who-owns');
    setTimeout(function () {
      if (answered) {
        alreadyOpen();
      } else {
        loadGame();
      }
    }, 300);
  }

  if (!webgl2()) {
    show('This browser cannot show the game: it needs WebGL 2, which is off or missing here. ' +
         'Try an up-to-date Chrome, Firefox or Safari, or turn hardware acceleration on.');
    return;
  }
  takeTabLock();
})();
