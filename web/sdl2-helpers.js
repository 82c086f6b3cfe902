// SDL2's own JavaScript (its sound output) calls these helpers of
// Emscripten's. The SDL2 Emscripten ships pulls them in by itself; this one is
// built from Debian's source, so the link asks for them here.
mergeInto(LibraryManager.library, {
  tarnu_sdl2_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  tarnu_sdl2_helpers: function() {},
});
