// Runs in the game's module before main(): the page's address gives the command line
// (?args=--level%202:1) and the renderer (?renderer=software); the preferences folder lives
// in IndexedDB, loaded before the game starts and copied back after each finished write.
var ringboundPrefs = '/persist/ringbound';
var ringboundQuery = new URLSearchParams(location.search);
Module['arguments'] = (ringboundQuery.get('args') || '').split(' ').filter(function (word) { return word; });
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  if (ringboundQuery.get('renderer') === 'software') ENV['SDL_RENDER_DRIVER'] = 'software';
  ENV['RINGBOUND_PREFS'] = ringboundPrefs;
  ENV['RINGBOUND_ASSETS'] = '/assets';
  ENV['RINGBOUND_LOCALE'] = '/locale';
  ENV['LANG'] = (navigator.language || 'en').replace('-', '_') + '.UTF-8';
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('ringbound-prefs');
  FS.syncfs(true, function (error) {
    if (error) console.warn('ringbound: the saved preferences could not be read: ' + error);
    try { FS.mkdir(ringboundPrefs); } catch (exists) {}
    removeRunDependency('ringbound-prefs');
  });
}]);

// One copy to the database at a time; a write during a copy asks for one more after it.
// Each copy is one IndexedDB transaction: a tab closed during it keeps the copy before.
var ringboundPersisting = false, ringboundPersistAgain = false;
Module['ringboundPersist'] = function () {
  if (ringboundPersisting) { ringboundPersistAgain = true; return; }
  ringboundPersisting = true;
  FS.syncfs(false, function (error) {
    ringboundPersisting = false;
    if (error) console.warn('ringbound: the preferences could not be saved: ' + error);
    if (ringboundPersistAgain) { ringboundPersistAgain = false; Module['ringboundPersist'](); return; }
    Module['persistedWrites'] = (Module['persistedWrites'] || 0) + 1;
  });
};
