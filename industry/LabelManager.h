// LabelManager: what a signed label contract changes — the production discount and the
// multipliers of streaming income, concert income and promotion (1 without a contract).
#pragma once

class Game;

class LabelManager {
public:
    static float CalculateDiscounts(Game& game);
    static float CalculateLabelStreams(Game& game);
    static float CalculateLabelConcerts(Game& game);
    static float CalculatePromo(Game& game);
};
