// Compiled with -include HEADER by the layer tests in tests/CMakeLists.txt:
// whether HEADER can be reached from a layer's include root.
