// Exports one function that does nothing, under its unmangled C name.
extern "C" __attribute__((visibility("default"))) void Platform_initFramework() {}
