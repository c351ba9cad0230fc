#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class QSvgRenderer;

// The connector types a socket can have. Project files name a type by a short
// id ("JackTRS"), sockets hold its integer code, and drawing shows the type's
// picture and writes its display name. Built once with the application
// context, which owns it; nothing changes it afterwards.
class JLSocketCatalogue
{
public:
    static constexpr int kGenericCode = 1;

    JLSocketCatalogue();
    ~JLSocketCatalogue();
    JLSocketCatalogue(const JLSocketCatalogue &) = delete;
    JLSocketCatalogue &operator=(const JLSocketCatalogue &) = delete;

    // The code of a socket id; ids are compared exactly, and an unknown id is
    // a generic socket.
    int codeOfId(const QString &socketId) const;
    // The display name of a code, or an empty text for an unknown code.
    QString displayName(int code) const;
    // The picture of a code, or null for an unknown code. Owned here.
    QSvgRenderer *renderer(int code) const;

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
    std::map<int, std::unique_ptr<QSvgRenderer>> m_pictures;
};
