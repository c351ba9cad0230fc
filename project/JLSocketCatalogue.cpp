/*
 * Builds a fixed table of connector types from the add() calls, once, on the first call of
 * instance(). Each entry gives a code, its display name, one or more file ids and a picture name.
 * codeOfId maps a file id to a code, while displayName and picturePath map a code back. m_order
 * keeps the listing order that codes() returns.
 */
#include "JLSocketCatalogue.h"

namespace {
// Joined with each picture name to form a Qt resource path, so "TRSJack" becomes
// ":/patchbay/sockets/TRSJack".
const char kPicturePrefix[] = ":/patchbay/sockets/";
}

void JLSocketCatalogue::add(int code, const char *name, std::initializer_list<const char *> ids, const char *picture)
{
    // Appended on every call, so codes() follows the order of the add() calls below.
    m_order.append(code);
    m_names.insert(code, QString::fromLatin1(name));
    // Every id of an entry maps to the same code, so "XLR Male" and "XLR3Male" both read as 103. A
    // repeated id would keep the code of its last add, since insert replaces.
    for (const char *id : ids)
        m_ids.insert(QString::fromLatin1(id), code);
    // Paths are stored per code, so codes that share a picture name share a resource.
    m_picturePaths.insert(code, QLatin1String(kPicturePrefix) + QLatin1String(picture));
}

JLSocketCatalogue::JLSocketCatalogue()
{
    // Two types keep an older id with a space beside the current one, and the
    // etherCON CAT6E type is stored with the id "EtherCONCAT6A": files of
    // every version use these ids, so they must stay exactly as they are.
    add(0, "Blanking Panel", {"BlankingPanel"}, "BlankingPanel");
    add(1, "Generic", {"Generic"}, "Generic");
    add(100, "Bantam", {"Bantam"}, "Bantam");
    add(101, "TS Jack", {"JackTS"}, "TSJack");
    add(102, "TRS Jack", {"JackTRS"}, "TRSJack");
    add(103, "XLR Male", {"XLR Male", "XLR3Male"}, "XLRMale");
    add(104, "XLR Female", {"XLR Female", "XLR3Female"}, "XLRFemale");
    add(105, "Combo XLR/Jack", {"Combo"}, "Combo");
    add(106, "Mini Jack", {"MiniJack"}, "MiniJack");
    add(107, "Speakon 2 Pole", {"Speakon2Pole"}, "Speakon");
    // Code 118 is listed right after 107 rather than in numeric order. codes() follows this
    // listing, while the maps iterate by code.
    add(118, "Speakon 4 Pole", {"Speakon4Pole"}, "Speakon");
    add(108, "Phono", {"Phono"}, "Phono");
    add(109, "Binding Post", {"BindingPost"}, "BindingPost");
    add(110, "XLR 4 Male", {"XLR4Male"}, "XLR4Male");
    add(111, "XLR 4 Female", {"XLR4Female"}, "XLR4Female");
    add(112, "XLR 5 Male", {"XLR5Male"}, "XLR5Male");
    add(113, "XLR 5 Female", {"XLR5Female"}, "XLR5Female");
    add(114, "XLR 6 Male", {"XLR6Male"}, "XLR6Male");
    add(115, "XLR 6 Female", {"XLR6Female"}, "XLR6Female");
    add(116, "XLR 7 Male", {"XLR7Male"}, "XLR7Male");
    add(117, "XLR 7 Female", {"XLR7Female"}, "XLR7Female");
    add(120, "MIDI", {"MIDI"}, "MIDI");
    add(200, "BNC", {"BNC"}, "BNC");
    add(201, "VGA", {"VGA"}, "VGA");
    add(202, "SVideo", {"SVideo"}, "SVideo");
    add(204, "HDMI", {"HDMI"}, "HDMI");
    add(205, "F Type", {"F"}, "F");
    add(206, "DisplayPort", {"DisplayPort"}, "DisplayPort");
    add(207, "DVI", {"DVI"}, "DVI");
    add(300, "Dsub 9", {"D9"}, "D9");
    add(301, "RJ45", {"RJ45"}, "RJ45");
    add(408, "etherCON RJ45", {"EtherCONRJ45"}, "etherCONRJ45");
    // The etherCON types 408 to 411 all draw the one etherCONRJ45 picture and differ only in name
    // and id.
    add(409, "etherCON CAT5E", {"EtherCONCAT5E"}, "etherCONRJ45");
    add(410, "etherCON CAT6", {"EtherCONCAT6"}, "etherCONRJ45");
    add(411, "etherCON CAT6E", {"EtherCONCAT6A"}, "etherCONRJ45");
    add(400, "USB Type A", {"USBA"}, "USBA");
    add(401, "USB Type B", {"USBB"}, "USBB");
    add(407, "USB Type C", {"USBC"}, "USBC");
    add(402, "USB3 Type A", {"USB3A"}, "USB3A");
    add(403, "USB3 Type B", {"USB3B"}, "USB3B");
    add(404, "Firewire 400", {"Firewire400"}, "Firewire400");
    add(405, "Firewire 800", {"Firewire800"}, "Firewire800");
    add(406, "PS/2", {"PS2"}, "PS2");
    add(500, "Fiber LC", {"FiberLC"}, "FiberLC");
    add(501, "Fiber SC", {"FiberSC"}, "FiberSC");
    add(502, "Fiber ST", {"FiberST"}, "FiberST");
    add(503, "Toslink", {"Toslink"}, "Toslink");
    add(504, "opticalCON DUO", {"opticalCONDUO"}, "opticalCONDUO");
    add(505, "opticalCON QUAD", {"opticalCONQUAD"}, "opticalCONQUAD");
    add(506, "opticalCON MTP 12", {"opticalCONMTP12"}, "opticalCONMTP12");
    add(507, "opticalCON MTP 24", {"opticalCONMTP24"}, "opticalCONMTP24");
    add(600, "powerCON 16 In", {"PowerCON16AInlet"}, "PowerCONInlet");
    add(601, "powerCON 16 Out", {"PowerCON16AOutlet"}, "PowerCONOutlet");
    add(602, "powerCON 32 In", {"PowerCON32AInlet"}, "PowerCON32AInlet");
    add(603, "powerCON 32 Out", {"PowerCON32AOutlet"}, "PowerCON32AOutlet");
    add(700, "Lemo", {"Lemo"}, "Lemo");
    add(701, "Tourine 25", {"Tourine25"}, "Tourine25");
    add(702, "Tourine 37", {"Tourine37"}, "Tourine37");
    add(703, "EDAC 20", {"EDAC20"}, "EDAC20");
    add(704, "EDAC 38", {"EDAC38"}, "EDAC38");
    add(705, "EDAC 56", {"EDAC56"}, "EDAC56");
    add(706, "EDAC 90", {"EDAC90"}, "EDAC90");
    add(707, "EDAC 120", {"EDAC120"}, "EDAC120");
}

const JLSocketCatalogue &JLSocketCatalogue::instance()
{
    // A function-local static is built on the first call, and that initialization runs once even
    // if several threads make the first call together.
    static const JLSocketCatalogue catalogue;
    return catalogue;
}

int JLSocketCatalogue::codeOfId(const QString &socketId) const
{
    // The lookup is exact and case-sensitive, so "jacktrs" or an id missing from the table gives
    // kGenericCode (1).
    return m_ids.value(socketId, kGenericCode);
}

QString JLSocketCatalogue::displayName(int code) const
{
    // A missing code gives a null QString, which isEmpty.
    return m_names.value(code);
}

QString JLSocketCatalogue::picturePath(int code) const
{
    return m_picturePaths.value(code);
}
