// The Qt module of GUI mode, carried inside the stub as bytes (see gui_host.cpp).
#define ZELTA_STRINGIFY(x) #x
#define ZELTA_FILE(x) ZELTA_STRINGIFY(x)

asm(".section .rodata\n"
    ".balign 64\n"
    ".global zelta_gui_module\n"
    "zelta_gui_module:\n"
    ".incbin \"" ZELTA_FILE(ZELTA_GUI_MODULE) "\"\n"
    ".global zelta_gui_module_end\n"
    "zelta_gui_module_end:\n"
    ".previous\n");
