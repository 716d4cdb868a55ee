set(TAVERU_PLATFORM_TEST_SOURCES tests/platform_sdl_test.cpp tests/late_audio_test.cpp tests/picture_disk_cache_test.cpp
    tests/picture_jobs_test.cpp)
