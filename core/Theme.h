// Theme: the look every screen shares — colours, type sizes, spacing and shapes, in
// units of the 1080 x 1920 reference canvas. Screens read these, never their own numbers.
#pragma once

#include "platform/ui/Geometry.h"

namespace theme {

using ui::Color;

inline const Color kBackground = Color::Hex("#0E1014");
inline const Color kSurface = Color::Hex("#181B22");
inline const Color kRaised = Color::Hex("#222631");
inline const Color kLine = Color::Hex("#2C3140");
inline const Color kText = Color::Hex("#F2F4F8");
inline const Color kTextSecondary = Color::Hex("#A3AAB8");
inline const Color kTextDisabled = Color::Hex("#5E6575");
inline const Color kAccent = Color::Hex("#7C5CFF");
inline const Color kMoney = Color::Hex("#3DDC84");
inline const Color kWarning = Color::Hex("#FF5A5F");
inline const Color kLoss = kWarning;  // losses and debts: money going out, a balance below 0
inline const Color kCaution = Color::Hex("#FFB020");
inline const Color kDim{0, 0, 0, 0.6f};  // behind overlays

// Accents of the services and apps, used for their headers and icons.
inline const Color kServiceMain = Color::Hex("#1FC7A3");    // main streaming service
inline const Color kServiceSecond = Color::Hex("#FF4F7B");  // second streaming service
inline const Color kServiceThird = Color::Hex("#35A7FF");   // third streaming service
inline const Color kServiceVideo = Color::Hex("#FF8A3D");   // the video service and its music page
inline const Color kAppPhotos = Color::Hex("#E86AF0");
inline const Color kAppShorts = Color::Hex("#00E0D0");
inline const Color kAppMicroblog = Color::Hex("#5AA9FF");
inline const Color kAppAds = Color::Hex("#B8E62E");  // the ad-campaign app

// Type: sizes and weights.
constexpr float kDisplay = 72;
constexpr float kTitle = 56;
constexpr float kHeading = 44;
constexpr float kBody = 38;
constexpr float kCaption = 30;
constexpr float kTiny = 26;
constexpr float kLineHeight = 1.25f;
inline constexpr const char* kFont = "Inter";
inline constexpr const char* kFontSemiBold = "Inter-SemiBold";

// Space and shape.
constexpr float kSpace1 = 8, kSpace2 = 16, kSpace3 = 24, kSpace4 = 32, kSpace5 = 48, kSpace6 = 64;
constexpr float kMargin = 48;
constexpr float kCardGap = 24;
constexpr float kRadius = 32;
constexpr float kChipRadius = 20;
constexpr float kStatusBarHeight = 120;
constexpr float kTabBarHeight = 180;
constexpr float kTabIcon = 72;
constexpr float kPrimaryButton = 128;
constexpr float kSecondaryButton = 112;
constexpr float kTouch = 112;
constexpr float kRowHeight = 160;
constexpr float kRowCover = 112;
constexpr float kRowGap = 16;
constexpr float kOutline = 3;

}  // namespace theme
