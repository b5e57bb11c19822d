#pragma once

#include "foundation/buttons/btn_close.h"
#include "foundation/settings/legal_page.h"

#include <string>

namespace garrison {

/// The settings panel's cross. Nothing keeps it from pressing.
class BtnCloseSettings final : public BtnClose {
public:
    BtnCloseSettings(Vec2 position, Callback close) : BtnClose(position, std::move(close)) { use_end = true; }

private:
    bool press_rule(bool /*family_allows*/) const override { return true; }
};

/// Opens a legal page in the language of the game's texts.
class BtnSetting final : public BtnPop {
public:
    BtnSetting(Vec2 position, LegalPage page, std::string content);

private:
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    LegalPage page;
    std::string content;
};

/// Switches the music or the sound.
class BtnSettingBig final : public BtnPop {
public:
    BtnSettingBig(Vec2 position, AudioSetting setting);

private:
    void on_click() override { toggle(setting); }
    void draw_button(Canvas& canvas) const override;

    AudioSetting setting;
};

} // namespace garrison
