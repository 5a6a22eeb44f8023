// Linked into every program of the sanitizer build, so that the leak checker reports only what is ours.

/// Keeps libraries loaded. A graphics driver holds a few blocks in its globals, which look leaked once it is unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}

/// The desktop's message bus library keeps a block when it finds no bus, and the sound library's JACK client, which it
/// tries when it opens a device, keeps the blocks of its database where JACK has no server. Those blocks' records
/// end in the database library, as its code keeps no frame pointers for the checker to go further.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\nleak:libdb-5.3.so\n";
}

/// Tests compare what a program prints, so the checker keeps quiet unless it finds something.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// The checker guesses the size of a loaded library's thread-local block from its address, and crashes when it guesses
/// wrong. It needs no guess: the loader allocates those blocks, so they are searched for pointers anyway.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
