// Linked into every program of the sanitizer build, so that the leak check reports only what is the game's to free.

extern "C" {

/// SDL unloads the graphics driver when the window closes, and all that the driver's globals point to would then
/// count as leaked. Here libraries stay loaded, which also keeps their names in a report.
int dlclose(void* /*library*/) {
    return 0;
}

/// SDL leaves one block of D-Bus behind, even in a program that only opens a window and quits.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
