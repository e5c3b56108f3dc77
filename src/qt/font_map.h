// The dialog templates ask for the Windows Song face "宋体". On Linux we use an installed face
// that covers Simplified Chinese: a Song (Ming) style one when there is one, any CJK face
// otherwise.
#pragma once

#include <QFont>
#include <QString>

namespace ohm::qt {

// The installed family that stands in for a template's face name.
QString MapFontFamily(const QString& templateFace);

QFont TemplateFont(const std::string& face, int points);

}  // namespace ohm::qt
