#pragma once

// One column of a patchbay's label strip: a socket or the divider gap.
struct JLCellDetails
{
    enum Kind { Socket = 0, Gap = 1 };
    int kind = Socket;
    float widthMm = 0.0f; // files hold single-precision widths
};
