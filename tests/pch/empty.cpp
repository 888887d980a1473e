// The precompiled header is built with this empty unit; test programs reuse it.
