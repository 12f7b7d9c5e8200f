// Hype and reputation: the daily drift, the multipliers the day uses, the fan losses of a
// low reputation, hype gains, and the small view with its two bars.
#pragma once

#include "platform/ui/Widgets.h"

class Game;

class HypeRepManager : public ui::Component {
public:
    struct Statics {
        ui::Text* HypeTextStat = nullptr;
        ui::Text* RepTextStat = nullptr;
        ui::Slider* SliderHypeStat = nullptr;
        ui::Slider* SliderRepstat = nullptr;
        const HypeRepManager* owner = nullptr;
    };

    ui::Slider* SliderHype = nullptr;
    ui::Slider* SliderRep = nullptr;
    ui::Text* HypeText = nullptr;
    ui::Text* RepText = nullptr;

    // Adds a random amount in [min, max] to hype, capped at 100.
    static void AddHype(Game& game, float min, float max);
    // The day's drift; a tour day slows the fall of hype.
    static void RandomHypeRep(Game& game, int TourStatus);
    // The multiplier of hype (i = 0) or reputation (i = 1).
    static float MultHypeRep(float amount, int i);
    // Below 25 reputation every platform loses fans.
    static void CheckRep(Game& game, float amount);
    static void UpdateHypeAndRep(Game& game);
    void LoadHypeAndRep();
    void ClearHypeRep();
    // Lays the screen out under a parent and returns its component.
    static HypeRepManager& Build(ui::Node& parent);

    static std::string HypeLabel(float hype);
    static std::string RepLabel(float rep);

protected:
    void Awake() override;
    void OnEnable() override { LoadHypeAndRep(); }
    void OnDestroy() override;

private:
    static void Show(Game& game, float hype, float rep);
};
