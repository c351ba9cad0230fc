#pragma once

class QSvgRenderer;

// The connector pictures of the socket catalogue's codes, as the drawing
// paints them. Each code gets a renderer of its own, made on first use and
// kept for the life of the process; drawing happens on the GUI thread only.
class JLSocketPictures
{
public:
    // The picture of a code, or null for a code the catalogue does not know.
    static QSvgRenderer *renderer(int code);
};
