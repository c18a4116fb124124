// Linked into the game and its tests in a sanitizer build: what the sanitizers need not report. System libraries only.

// The graphics driver would be unloaded with the window, and all that it keeps for good would then look leaked.
extern "C" int dlclose(void*) { return 0; }

// Mesa's software renderer orders its threads in ways that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() { return "race:swrast_dri.so\nmutex:swrast_dri.so\n"; }
