// The widget tests share one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "qt/translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a runtime folder only its owner can enter; a build or CI shell often has none (the
  // test list is read at build time). A new temporary folder is made 0700.
  QTemporaryDir runtimeDir;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid()) {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
  }
  // The window remembers its size and zoom in the user's configuration folder. ctest runs each
  // test in a process of its own, several at once: each gets a configuration folder of its own,
  // so tests neither see one another's settings nor touch the user's.
  QTemporaryDir configDir;
  if (configDir.isValid()) qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir.path()));
  // The same for the cache folder, where the fitted texts are kept when a test turns that on.
  QTemporaryDir cacheDir;
  if (cacheDir.isValid()) qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheDir.path()));
  QApplication application(argc, argv);
  ohm::qt::InstallQtTranslations();  // as the program does
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
