// Qt's own texts (the OK button of a message box, the edit menu of a field) in Chinese, for the
// Chinese interface: the translations of Debian's qt6-translations-l10n.
#pragma once

namespace ohm::qt {

// Loads and installs Qt's Simplified Chinese translation; false when it is not installed (Qt
// then shows its English texts).
bool InstallQtTranslations();

}  // namespace ohm::qt
