// Runs before the game: the saves folder lives in IndexedDB, the game's command line comes from
// the page's query string, and the game's log goes to the console.
var Module = typeof Module !== 'undefined' ? Module : {};

// ?seconds=5&seed=1&headless gives --seconds 5 --seed 1 --headless.
Module.arguments = Module.arguments || [];
if (typeof location !== 'undefined') {
  new URLSearchParams(location.search).forEach(function (value, key) {
    Module.arguments.push('--' + key);
    if (value !== '') Module.arguments.push(value);
  });
}

// SDL puts the saves under /libsdl: mirrored in IndexedDB, read back before the game starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.error('starwake: the saves could not be read from IndexedDB: ' + error);
    removeRunDependency('saves');
  });
});

// The game calls this after each save. One copy to IndexedDB runs at a time: a save during one
// asks for another when it is done. Each copy is one IndexedDB transaction, so it lands whole or
// not at all, and the previous files stay until it does.
(function () {
  var running = false, again = false;
  Module.persistSaves = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.error('starwake: a save could not reach IndexedDB: ' + error);
      else Module.savesPersisted = (Module.savesPersisted || 0) + 1;
      if (again) { again = false; Module.persistSaves(); }
    });
  };
})();
