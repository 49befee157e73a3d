// Runs in the game's module before main(): the page's address gives the command line
// (?args=--level%202:1) and the renderer (?renderer=software); the preferences folder lives
// in IndexedDB, loaded before the game starts and copied back after each finished write.
// ?replay=NAME plays a replay of the folder's replays/ in place of the game, and ?board opens
// the game at the level board, where the replay was asked for.
var ringboundPrefs = '/persist/ringbound';
var ringboundQuery = new URLSearchParams(location.search);
Module['arguments'] = (ringboundQuery.get('args') || '').split(' ').filter(function (word) { return word; });
if (ringboundQuery.has('replay')) {
  Module['arguments'] = ['replay', ringboundPrefs + '/replays/' + ringboundQuery.get('replay').split('/').pop()];
} else if (ringboundQuery.has('board') && Module['arguments'].indexOf('--board') < 0) {
  Module['arguments'].push('--board');
}
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  if (ringboundQuery.get('renderer') === 'software') ENV['SDL_RENDER_DRIVER'] = 'software';
  ENV['RINGBOUND_PREFS'] = ringboundPrefs;
  ENV['RINGBOUND_ASSETS'] = '/assets';
  ENV['RINGBOUND_LOCALE'] = '/locale';
  // The progress file the options card exports and imports: a download, and a file the player picks.
  ENV['RINGBOUND_PROGRESS_FILE'] = 'ringbound-progress.json';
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

// A file the game wrote for the player is offered as a download under its own name.
Module['ringboundOffer'] = function (path) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'application/json' }));
  link.download = path.split('/').pop();
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
};

// A file the game reads from the player: the page's file picker, its choice written where the
// game reads it, then the game is told. Giving up changes nothing.
Module['ringboundAsk'] = function (path) {
  var picker = document.getElementById('ringbound-pick');
  picker.onchange = function () {
    var file = picker.files[0];
    picker.value = '';
    if (!file) return;
    file.arrayBuffer().then(function (bytes) {
      FS.writeFile(path, new Uint8Array(bytes));
      Module._ringbound_file_picked();
    }, function (error) { console.warn('ringbound: the chosen file could not be read: ' + error); });
  };
  picker.click();
};

// The page plays a replay in place of the game once every save has reached the database (the
// replay page loads the folder from there), and goes back to the game's board after it. The
// address keeps its other words (?args=..., ?renderer=...), and no page of it stays in the history.
function ringboundGoTo(change) {
  var query = new URLSearchParams(location.search);
  change(query);
  location.replace(location.pathname + '?' + query.toString());
}
Module['ringboundWatchReplay'] = function (path) {
  if (ringboundPersisting || ringboundPersistAgain) { setTimeout(function () { Module['ringboundWatchReplay'](path); }, 50); return; }
  ringboundGoTo(function (query) { query.delete('board'); query.set('replay', path.split('/').pop()); });
};
Module['ringboundLeaveReplay'] = function () {
  ringboundGoTo(function (query) { query.delete('replay'); query.set('board', ''); });
};
