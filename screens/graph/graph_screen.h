// The graphic calculator: the diagram with its legend line, the six buttons,
// the popups of diagram types, functions, ranges, zoom and view, the input
// line for a function or a range, and the re-entry after a drawing reset.
//
// Key ideas:
//  - Everything that lasts is in the context's GraphModel (the graph file);
//    the model computes, plot/ draws, and this screen only lays out,
//    hit-tests and hands taps and popup choices to the model.
//  - While the graphic calculator is shown the keys type for it
//    (InputOwner::GraphicFunction); the code input is shown only while a
//    function or a range is entered, in the lower part of the diagram.
//  - The picture goes straight onto the composed screen when the display
//    band is drawn (it leaves the band white), so the full-screen view can
//    cover the key pad as well.
#pragma once

#include <memory>

#include "platform/geometry.h"
#include "screens/screen.h"

namespace zx {

// The popups of the plot's buttons 1..5.
enum GraphPopupId : int32_t {
    kPopupGraphType = 118,
    kPopupGraphFunction = 119,
    kPopupGraphRange = 120,
    kPopupGraphMove = 121,
    kPopupGraphView = 122,
};

// Button n (1..6) of the view.
Rect graph_button_rect(int n, bool full_screen);

std::unique_ptr<Screen> make_graph_screen();

}  // namespace zx
