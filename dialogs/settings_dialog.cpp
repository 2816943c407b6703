/*
 * Edits a copy of the output settings on pages that share one set of controls. Picking a list
 * entry leads through on_selection_change to show_page, which shows that page's controls and
 * refreshes them from values_. A change of a setting goes through on_command into values_, then to
 * the changed_ callback, and show_page runs again, so values_ stays the one source of what is
 * shown. Since changes are passed on at once, OK only ends the dialog.
 */
#include "dialogs/settings_dialog.h"

#include <algorithm>
#include <array>
#include <string>

namespace zx {

namespace {

constexpr Rgb kArrowInk = rgb(37, 99, 189);
constexpr Rgb kArrowFrame = rgb(146, 157, 175);
constexpr Rgb kPageWhite = kWhite;

// The columns are indexed by the SettingsPage value, which is also the index of the list entry, so
// the enum, the list entries and these flags have to keep the same order.
struct PageControl {
    int id;
    std::array<bool, 3> on;  // shown on page 0, 1, 2
};

// Which page shows what; the list and OK are on every page.
constexpr std::array<PageControl, 11> kPageControls{{
    {kSettingsPrecisionLabelId, {true, false, false}},
    {kSettingsPrecisionId, {true, false, false}},
    {kSettingsUpArrowId, {true, false, true}},
    {kSettingsDownArrowId, {true, false, true}},
    {kSettingsDecimalId, {true, false, false}},
    {kSettingsScientificId, {true, false, false}},
    {kSettingsBlinkId, {false, true, false}},
    {kSettingsPopupHelpId, {false, true, false}},
    {kSettingsQuickStartId, {false, true, false}},
    {kSettingsPictureId, {false, false, false}},
    {kSettingsSkinHintId, {false, false, true}},
}};

constexpr Rect kArrowUpRect{150, 96, 167, 107};
// Relative to the dialog like the control rects, and large enough to hold both arrows and the skin
// hint; draw_page adds the corner of the area.
constexpr Rect kSkinCard{12, 88, 228, 130};
constexpr Rect kArrowDownRect{150, 110, 167, 121};

}  // namespace

Bitmap settings_arrow_picture(bool up) {
    Bitmap b(17, 11);
    fill_rect(b, b.bounds(), kWhite);
    frame_rect(b, b.bounds(), kArrowFrame);
    // A solid triangle, five rows high, centred.
    for (int i = 0; i < 5; ++i) {
        // The rows 3 to 7 are 1, 3, 5, 7 and 9 pixels wide for the up arrow, and the same in
        // reverse for the down arrow.
        const int y = up ? 3 + i : 7 - i;
        draw_line(b, {8 - i, y}, {9 + i, y}, kArrowInk);
    }
    return b;
}

SettingsDialog::SettingsDialog(Rect area, OutputSettings values, Changed changed, StepSkin step_skin)
    : Dialog(kSettingsDialogId, area),
      values_(values),
      changed_(std::move(changed)),
      step_skin_(std::move(step_skin)) {
    // Has to be noted before the clamp, which wipes out the evidence.
    const bool out_of_range = values_.precision < 0 || values_.precision > kPrecisionMax;
    values_.precision = std::clamp(values_.precision, 0, kPrecisionMax);
    add_label(0, Rect{0, 0, 240, 22}, u"output data format", true).title = true;
    add_list_box(kSettingsPageListId, Rect{12, 30, 228, 80});
    add_entry(kSettingsPageListId, u"Data Format");
    add_entry(kSettingsPageListId, u"Set Runtime Parameter");
    add_entry(kSettingsPageListId, u"Set Skin");

    add_label(kSettingsPrecisionLabelId, Rect{20, 100, 90, 118}, u"presision:");
    add_label(kSettingsPrecisionId, Rect{96, 100, 140, 118}, u"");
    add_picture(kSettingsUpArrowId, kArrowUpRect, settings_arrow_picture(true));
    add_picture(kSettingsDownArrowId, kArrowDownRect, settings_arrow_picture(false));
    add_radio_button(kSettingsDecimalId, Rect{20, 136, 228, 156}, u"decimal (###.###)", 1);
    add_radio_button(kSettingsScientificId, Rect{20, 160, 228, 180}, u"scietific (#.### e ###)", 1);

    add_check_box(kSettingsBlinkId, Rect{20, 100, 232, 120}, u"Set Blinker by Change Data Type");
    add_check_box(kSettingsPopupHelpId, Rect{20, 128, 232, 148}, u"Show Popup Help Windows");
    add_check_box(kSettingsQuickStartId, Rect{20, 156, 232, 176}, u"quick start");

    add_picture(kSettingsPictureId, Rect{0, 0, 1, 1}, Bitmap{});
    add_label(kSettingsSkinHintId, Rect{20, 96, 144, 122}, u"change the skin");

    add_button(kSettingsOkId, Rect{80, area.height() - 34, 160, area.height() - 10}, u"OK", true);

    // Comes after all controls are added, because the selection notice runs show_page, which sets
    // their visibility, check marks and text.
    select(kSettingsPageListId, 0);
    // A precision the dialog had to bring into range is stored as shown.
    if (out_of_range) store();
}

void SettingsDialog::show_page(SettingsPage page) {
    page_ = page;
    const auto n = static_cast<std::size_t>(page);
    for (const PageControl& pc : kPageControls) set_visible(pc.id, pc.on[n]);
    set_checked(kSettingsDecimalId, !values_.scientific);
    set_checked(kSettingsScientificId, values_.scientific);
    set_checked(kSettingsBlinkId, values_.blink_on_type_change);
    set_checked(kSettingsPopupHelpId, values_.popup_help);
    set_checked(kSettingsQuickStartId, values_.quick_start);
    std::u16string number;
    for (char ch : std::to_string(values_.precision)) number += static_cast<char16_t>(ch);
    set_text(kSettingsPrecisionId, number);
}

void SettingsDialog::store() {
    if (changed_) changed_(values_);
}

void SettingsDialog::on_selection_change(int id, int index) {
    // The range check protects the cast and the lookup in the three page flags.
    if (id == kSettingsPageListId && index >= 0 && index <= 2) show_page(static_cast<SettingsPage>(index));
}

void SettingsDialog::on_command(int id) {
    switch (id) {
    case kSettingsDecimalId: values_.scientific = false; break;
    case kSettingsScientificId: values_.scientific = true; break;
    // The new state is read back from the control, so the box must have been toggled before
    // on_command runs. The radio buttons need no such read, as each stands for one fixed value.
    case kSettingsBlinkId: values_.blink_on_type_change = checked(id); break;
    case kSettingsPopupHelpId: values_.popup_help = checked(id); break;
    case kSettingsQuickStartId: values_.quick_start = checked(id); break;
    case kSettingsUpArrowId:
    case kSettingsDownArrowId: {
        const bool up = id == kSettingsUpArrowId;
        if (page_ == SettingsPage::DataFormat) {
            // At either end a further step leaves the value where it is: down from 0 stays 0.
            values_.precision = std::clamp(values_.precision + (up ? 1 : -1), 0, kPrecisionMax);
        } else if (page_ == SettingsPage::Skin) {
            // A skin step changes nothing in values_, so this path returns without calling store.
            if (step_skin_) step_skin_(up);
            show_page(page_);
            return;
        }
        break;
    }
    case kSettingsOkId: end(1); return;
    default: return;
    }
    store();
    show_page(page_);
}

void SettingsDialog::draw_page(Bitmap& screen) const {
    const Rect& a = area();
    // Until there is a preview, the skin page gets the same white ground as the others. The
    // preview is stretched over the whole area, so its proportions may change.
    if (page_ == SettingsPage::Skin && !preview_.empty()) {
        stretch_block(screen, a.left, a.top, a.width(), a.height(), preview_, 0, 0, preview_.width(),
                      preview_.height());
        // A quiet card under the arrows keeps them readable on any skin.
        const Rect card{a.left + kSkinCard.left, a.top + kSkinCard.top, a.left + kSkinCard.right,
                        a.top + kSkinCard.bottom};
        fill_rect(screen, card, kPageWhite);
        frame_rect(screen, card, kArrowFrame);
        return;
    }
    fill_rect(screen, a, kPageWhite);
}

}  // namespace zx
