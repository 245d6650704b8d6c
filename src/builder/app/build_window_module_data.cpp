// The window side of build.exe, carried inside it as bytes (see build_window_loader.cpp).
#define ZELTA_STRINGIFY(x) #x
#define ZELTA_FILE(x) ZELTA_STRINGIFY(x)

asm(".section .rodata\n"
    ".balign 64\n"
    ".global zelta_build_window_module\n"
    "zelta_build_window_module:\n"
    ".incbin \"" ZELTA_FILE(ZELTA_BUILD_WINDOW_MODULE) "\"\n"
    ".global zelta_build_window_module_end\n"
    "zelta_build_window_module_end:\n"
    ".previous\n");
