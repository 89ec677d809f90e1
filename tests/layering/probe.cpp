// Names one header, given by the test as PROBE_HEADER, with a layer's own compile flags.
#include PROBE_HEADER
