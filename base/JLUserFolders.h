#pragma once

#include <QStandardPaths>
#include <QString>

// The user's own folders that the viewer saves into: Documents for exports
// and Save to PDF, Downloads for an update's installer. A fresh account or a
// tidied home may lack them; a user who saves there expects the folder to
// appear, as the file managers and browsers make it, rather than a refusal
// or a dialog that starts in whatever folder the program was started from.
namespace JLUserFolders {

// The first of the kind's standard locations that is a folder now; empty
// when none is.
QString existing(QStandardPaths::StandardLocation type);

// The folder of the kind: the first of its standard locations that exists,
// else its standard (writable) location made now. Only the folder itself is
// made, never a parent: a home folder that is gone is not made up again.
// Empty, with the reason in error when given, when there is none and none
// can be made (something else at its path, a read-only home).
QString ensure(QStandardPaths::StandardLocation type, QString *error = nullptr);

} // namespace JLUserFolders
