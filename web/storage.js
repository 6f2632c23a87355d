// The saved data of the web game, kept in IndexedDB (runs inside the game's module, before it).
//
// The game's data folder (/saves/horde-runner) lives in memory. Before the game starts, the kept
// files are read from IndexedDB into it; every file the game writes whole (the preference store,
// the games service's document) is handed back here and kept the way the desktop writes a file:
// the new contents go into a copy of their own first, and only when that copy is stored does a
// second step switch the file's entry over to it and drop the old copy. A closed tab or a crash
// between the two leaves the old copy in force. The newest contents win, one write per file is in
// flight, and a write that fails is tried again a second later; the game asks how it went
// (busy, failing and why) to show the player that progress is not being saved.
var hordeSavesRoot = '/saves';

Module.hordeStorage = (function () {
  var DB_NAME = 'horde-runner';
  var COPIES = 'copies'; // key "<path>\n<generation>": the file's bytes
  var CURRENT = 'current'; // key "<path>": {generation: n}, the copy in force
  var RETRY_MS = 1000;
  var db = null;
  var dbProblem = '';
  var files = {};

  function file(path) {
    if (!files[path]) {
      files[path] = {generation: 0, kept: 0, pending: null, inFlight: false, failing: false,
                     reason: '', writes: 0, failures: 0, timer: 0};
    }
    return files[path];
  }
  function copyKey(path, generation) {
    return path + '\n' + generation;
  }
  function problemOf(event, what) {
    var error = event && event.target && event.target.error;
    return what + ': ' + (error ? error.name + ' ' + error.message : 'IndexedDB refused it');
  }

  function open() {
    return new Promise(function (resolve) {
      if (typeof indexedDB === 'undefined') {
        dbProblem = 'this browser keeps no IndexedDB';
        resolve(null);
        return;
      }
      var request;
      try {
        request = indexedDB.open(DB_NAME, 1);
      } catch (e) {
        dbProblem = 'IndexedDB does not open: ' + e;
        resolve(null);
        return;
      }
      request.onupgradeneeded = function () {
        request.result.createObjectStore(COPIES);
        request.result.createObjectStore(CURRENT);
      };
      request.onsuccess = function () {
        resolve(request.result);
      };
      request.onerror = function (event) {
        dbProblem = problemOf(event, 'IndexedDB does not open');
        resolve(null);
      };
    });
  }

  // Every kept file into the folder in memory; copies no entry points at (a write cut short
  // between its two steps) are dropped.
  function load() {
    return open().then(function (opened) {
      db = opened;
      if (!db) {
        console.warn('horde-runner: the saved data cannot be kept: ' + dbProblem);
        return;
      }
      return new Promise(function (resolve) {
        var tx = db.transaction([COPIES, CURRENT], 'readwrite');
        var copies = tx.objectStore(COPIES);
        var inForce = {};
        tx.objectStore(CURRENT).openCursor().onsuccess = function (event) {
          var cursor = event.target.result;
          if (cursor) {
            inForce[copyKey(cursor.key, cursor.value.generation)] = cursor.key;
            var f = file(cursor.key);
            f.generation = f.kept = cursor.value.generation;
            cursor.continue();
            return;
          }
          copies.openCursor().onsuccess = function (e) {
            var c = e.target.result;
            if (!c) {
              return;
            }
            var path = inForce[c.key];
            if (path === undefined) {
              c.delete();
            } else {
              var slash = path.lastIndexOf('/');
              if (slash > 0) {
                FS.mkdirTree(path.substring(0, slash));
              }
              FS.writeFile(path, new Uint8Array(c.value));
            }
            c.continue();
          };
        };
        tx.oncomplete = function () {
          resolve();
        };
        tx.onerror = tx.onabort = function (event) {
          console.warn('horde-runner: ' + problemOf(event, 'the saved data does not load'));
          resolve();
        };
      });
    });
  }

  function settle(path, f, ok, reason, bytes) {
    f.inFlight = false;
    if (ok) {
      f.writes++;
      if (!f.pending) {
        f.failing = false;
        f.reason = '';
      }
    } else {
      f.failures++;
      f.failing = true;
      f.reason = reason;
      if (!f.pending) {
        f.pending = bytes; // tried again later, unless newer contents come first
        f.timer = setTimeout(function () {
          f.timer = 0;
          write(path, f);
        }, RETRY_MS);
        return;
      }
    }
    if (f.pending) {
      write(path, f);
    }
  }

  function write(path, f) {
    if (f.inFlight || !f.pending) {
      return;
    }
    var bytes = f.pending;
    f.pending = null;
    if (!db) {
      f.inFlight = true;
      settle(path, f, false, 'the saved data cannot be kept: ' + dbProblem, bytes);
      return;
    }
    f.inFlight = true;
    var generation = f.generation + 1;
    try {
      // The new copy first...
      var tx = db.transaction(COPIES, 'readwrite');
      tx.objectStore(COPIES).put(bytes.buffer, copyKey(path, generation));
      tx.oncomplete = function () {
        // ...then the switch to it, and the old copy goes.
        var sw = db.transaction([COPIES, CURRENT], 'readwrite');
        sw.objectStore(CURRENT).put({generation: generation}, path);
        if (f.kept) {
          sw.objectStore(COPIES).delete(copyKey(path, f.kept));
        }
        sw.oncomplete = function () {
          f.generation = f.kept = generation;
          settle(path, f, true, '', bytes);
        };
        sw.onerror = sw.onabort = function (event) {
          settle(path, f, false, problemOf(event, 'can\'t switch ' + path), bytes);
        };
      };
      tx.onerror = tx.onabort = function (event) {
        f.generation = generation; // that copy's key is spent (dropped at the next start)
        settle(path, f, false, problemOf(event, 'can\'t write ' + path), bytes);
      };
    } catch (e) {
      settle(path, f, false, 'can\'t write ' + path + ': ' + e, bytes);
    }
  }

  return {
    load: load,
    persist: function (path, bytes) {
      var f = file(path);
      f.pending = bytes;
      if (f.timer) {
        clearTimeout(f.timer);
        f.timer = 0;
      }
      write(path, f);
    },
    flags: function (path) {
      var f = files[path];
      return f ? (f.inFlight || f.pending ? 1 : 0) | (f.failing ? 2 : 0) : 0;
    },
    count: function (path, failures) {
      var f = files[path];
      return f ? (failures ? f.failures : f.writes) : 0;
    },
    reason: function (path) {
      var f = files[path];
      return f ? f.reason : '';
    },
    // Every write handed over is stored (the test waits for it before a reload).
    idle: function () {
      for (var path in files) {
        if (files[path].inFlight || files[path].pending) {
          return false;
        }
      }
      return true;
    },
  };
})();

Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = hordeSavesRoot;
  ENV.HORDE_ASSETS = '/assets';
  if (Module.hordeFixedClock) {
    // A run on the fixed clock is a headless desktop run's twin: silent too (sound that plays in
    // real time would have the game's sound channels free or busy on other frames).
    ENV.SDL_AUDIODRIVER = 'dummy';
  }
  FS.mkdirTree(hordeSavesRoot);
  addRunDependency('horde-saves');
  Module.hordeStorage.load().then(function () {
    removeRunDependency('horde-saves');
  });
});

// After main: a run that went on into the page's animation frames left its objects on the stack
// (src/engine/app/web/FrameLoop.cpp); every later call into the game uses the stack below them.
// A main that returned ended the run at its start (a wrong parameter, another tab).
Module.postRun = [].concat(Module.postRun || []);
Module.postRun.push(function () {
  if (Module.hordeStackPin) {
    stackRestore(Module.hordeStackPin);
  } else if (Module.onGameEnded) {
    Module.onGameEnded(EXITSTATUS);
  }
});
