// The dialog templates ask for the Windows Song face "宋体". On Linux we use an installed face
// that covers Simplified Chinese: the face the layouts are tuned for when it is there, another
// common Chinese face otherwise.
#pragma once

#include <QFont>
#include <QString>
#include <string>

namespace ohm::qt {

// The installed family that stands in for a template's face name.
QString MapFontFamily(const QString& templateFace);

// Puts one family in place of the Song face for every dialog built from now on (screenshots
// and tests in each of the Chinese faces); an empty name goes back to the automatic choice.
void OverrideSongFamily(const QString& family);

// The template's face at its point size, scaled by `zoom`.
QFont TemplateFont(const std::string& face, int points, double zoom = 1.0);

}  // namespace ohm::qt
