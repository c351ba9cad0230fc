#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <initializer_list>

// The connector types a socket can have. Project files name a type by a short
// id ("JackTRS"), sockets hold its integer code, and drawing shows the type's
// picture and writes its display name. One catalogue serves the process;
// nothing changes it once built. The pictures themselves are drawing
// objects and belong to the drawing (JLSocketPictures).
class JLSocketCatalogue
{
public:
    static constexpr int kGenericCode = 1;

    // The catalogue of the process, built on first use.
    static const JLSocketCatalogue &instance();

    JLSocketCatalogue();
    JLSocketCatalogue(const JLSocketCatalogue &) = delete;
    JLSocketCatalogue &operator=(const JLSocketCatalogue &) = delete;

    // The code of a socket id; ids are compared exactly, and an unknown id is
    // a generic socket.
    int codeOfId(const QString &socketId) const;
    // The display name of a code, or an empty text for an unknown code.
    QString displayName(int code) const;
    // Every code in the order in which the catalogue lists them.
    QList<int> codes() const { return m_order; }
    // The resource path of a code's picture, or empty for an unknown code.
    QString picturePath(int code) const;

private:
    void add(int code, const char *name, std::initializer_list<const char *> ids, const char *picture);

    QList<int> m_order;
    QMap<int, QString> m_names;
    QHash<QString, int> m_ids;
    QMap<int, QString> m_picturePaths;
};
