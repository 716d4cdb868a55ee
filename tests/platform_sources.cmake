set(TAVERU_PLATFORM_TEST_SOURCES tests/platform_sdl_test.cpp tests/late_audio_test.cpp)
