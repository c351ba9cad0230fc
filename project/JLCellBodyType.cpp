/*
 * Maps a cell body's type name to one of two known kinds or to Other. For Other it keeps the name,
 * so name() gives back exactly the text it was built from.
 */
#include "JLCellBodyType.h"

namespace {

const QString kTextName = QStringLiteral("text");
const QString kPictureName = QStringLiteral("ImageCell");

} // namespace

JLCellBodyType::JLCellBodyType(const QString &name)
{
    if (name == kTextName) {
        m_kind = Text;
    } else if (name == kPictureName) {
        m_kind = Picture;
    } else {
        m_kind = Other;
        m_otherName = name;
    }
}

QString JLCellBodyType::name() const
{
    switch (m_kind) {
    case Text: return kTextName;
    case Picture: return kPictureName;
    case Other: break;
    }
    return m_otherName;
}
