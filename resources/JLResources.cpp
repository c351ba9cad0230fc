// The resources of this library are compiled in by the build; this file only
// gives the library a translation unit of its own.
