# The headless backend: services that record into memory, for tests and --headless.
set(TAVERU_PLATFORM_HEADLESS_SOURCES
  platform/headless/recording_audio.cpp
)
