#pragma once

#include <QString>

// What a cell holds, as its file names it: text, a picture, or a kind this
// program does not know. The reader turns the file's name into the kind
// once; the name of an unknown kind is kept, so that nothing read is lost
// and the JSON dump still gives it, while such a cell has no body and draws
// only its background and borders.
class JLCellBodyType
{
public:
    enum Kind : quint8 { Text, Picture, Other };

    JLCellBodyType() = default;
    // The kind the file's name gives: "text" and "ImageCell" exactly, as the
    // editor writes them; any other name is Other and kept.
    JLCellBodyType(const QString &name);

    Kind kind() const { return m_kind; }
    bool isText() const { return m_kind == Text; }
    bool isPicture() const { return m_kind == Picture; }
    // The name the file gave: "text", "ImageCell" or the unknown one.
    QString name() const;

    friend bool operator==(const JLCellBodyType &a, const JLCellBodyType &b)
    {
        return a.m_kind == b.m_kind && a.m_otherName == b.m_otherName;
    }
    friend bool operator!=(const JLCellBodyType &a, const JLCellBodyType &b) { return !(a == b); }

private:
    Kind m_kind = Text;
    QString m_otherName; // only for Other
};
