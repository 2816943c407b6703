// The settings dialog (130): three pages picked from a list — the form of
// printed results, the runtime switches, and the skin with a preview of the
// calculator behind the controls.
//
// Key ideas:
//  - There is no Cancel: every change is handed to `changed` at once with
//    all five values, so the caller stores it where it belongs.
//  - Precision stays within 0 and 14; a value from outside that range is
//    brought into it when the dialog opens.
//  - The skin arrows ask `step_skin` for the next or previous group; the
//    caller steps the skin, composes the calculator again and hands the new
//    picture back through set_preview(), so the change shows at once.
//  - The page logic is a table of which controls each page shows; hidden
//    controls take no taps.
#pragma once

#include <functional>
#include <string>

#include "dialogs/dialog.h"

namespace zx {

inline constexpr int kSettingsDialogId = 130;
inline constexpr int kSettingsPageListId = 1055;
inline constexpr int kSettingsPrecisionLabelId = 1067;
inline constexpr int kSettingsPrecisionId = 1041;
inline constexpr int kSettingsUpArrowId = 1038;
inline constexpr int kSettingsDownArrowId = 1040;
inline constexpr int kSettingsDecimalId = 1027;
inline constexpr int kSettingsScientificId = 1028;
inline constexpr int kSettingsBlinkId = 1066;
inline constexpr int kSettingsPopupHelpId = 1070;
inline constexpr int kSettingsQuickStartId = 1071;
inline constexpr int kSettingsPictureId = 1068;
inline constexpr int kSettingsSkinHintId = 1090;  // our own line on the skin page
inline constexpr int kSettingsOkId = 1;
inline constexpr int kPrecisionMax = 14;

struct OutputSettings {
    int precision = 5;
    bool scientific = false;
    bool blink_on_type_change = false;
    bool popup_help = true;
    bool quick_start = false;
    friend bool operator==(const OutputSettings&, const OutputSettings&) = default;
};

enum class SettingsPage { DataFormat = 0, Runtime = 1, Skin = 2 };

class SettingsDialog : public Dialog {
public:
    using Changed = std::function<void(const OutputSettings&)>;
    using StepSkin = std::function<void(bool forward)>;

    // Opens on page 0 with `values` over `area` (the whole screen).
    SettingsDialog(Rect area, OutputSettings values, Changed changed, StepSkin step_skin);

    const OutputSettings& values() const { return values_; }
    SettingsPage page() const { return page_; }
    // The calculator screen the skin page shows behind its controls.
    void set_preview(const Bitmap& screen) { preview_ = screen; }

protected:
    void draw_page(Bitmap& screen) const override;
    void on_command(int id) override;
    void on_selection_change(int id, int index) override;

private:
    void show_page(SettingsPage page);
    void store();

    OutputSettings values_;
    Changed changed_;
    StepSkin step_skin_;
    SettingsPage page_ = SettingsPage::DataFormat;
    Bitmap preview_;
};

// The up (resource 138) and down (137) arrow pictures: 17 x 11 pixels.
Bitmap settings_arrow_picture(bool up);

}  // namespace zx
