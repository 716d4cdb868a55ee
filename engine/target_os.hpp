// The system the game was built for, for the few calls that differ on a phone.
#pragma once

namespace taveru {

enum class OsKind { desktop, android, ios };

// The desktop build is neither Android nor iOS.
constexpr OsKind current_os() {
#if defined(__ANDROID__)
  return OsKind::android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
  return OsKind::ios;
#else
  return OsKind::desktop;
#endif
}

}  // namespace taveru
