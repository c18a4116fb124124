// Linked into the game and its tests in a sanitizer build: what the sanitizers need not report. System libraries only.

// The graphics driver would be unloaded with the window, and all that it keeps for good would then look leaked.
extern "C" int dlclose(void*) { return 0; }

// These libraries order their threads in ways that the sanitizer cannot see: Mesa's renderer and SDL's spin lock around
// its pixel formats.
extern "C" const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\nmutex:swrast_dri.so\nrace:libSDL2-2.0.so\n";
}

// The sanitizer guesses the bounds of a loaded library's thread storage, and a wrong guess crashes its own leak check.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
