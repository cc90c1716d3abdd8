// A module whose only content is its resource table: the test type library
// as resource "TYPELIB" 1, for LoadTypeLibEx on a module file.
