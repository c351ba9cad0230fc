/*
 * Caches one SVG renderer per catalogue code, built from the catalogue's picture path on first
 * request.
 */
#include "JLSocketPictures.h"

#include "JLSocketCatalogue.h"

#include <QSvgRenderer>

#include <map>
#include <memory>

QSvgRenderer *JLSocketPictures::renderer(int code)
{
    static std::map<int, std::unique_ptr<QSvgRenderer>> pictures;
    const auto found = pictures.find(code);
    if (found != pictures.end())
        return found->second.get();
    const QString path = JLSocketCatalogue::instance().picturePath(code);
    // Unknown codes are not cached; each call asks the catalogue again.
    if (path.isEmpty())
        return nullptr;
    return pictures.emplace(code, std::make_unique<QSvgRenderer>(path)).first->second.get();
}
