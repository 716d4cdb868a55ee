# Content table, loader and rule checks, against fixtures and the real episode files.
set(TAVERU_CONTENT_TEST_SOURCES tests/content_test.cpp)
