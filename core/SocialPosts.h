// SocialPosts: the artist's posts on the three social apps — photo-feed posts, short videos and
// microblog posts — each in a table of its own, with the likes or views the day grows.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/Tables.h"
#include "platform/DateTime.h"
#include "platform/Text.h"
#include "platform/nrbf/Schema.h"

struct InstPostReleased {
    Text instPostName;          // the promoted song or album; empty for a custom post
    std::int64_t Likes = 0;     // fixed when posted: the base of the daily growth
    std::int64_t TotalLikes = 0;
    DateTime ReleaseDate;
    std::int32_t num = 0;       // the promotion step it belongs to; -1 for a custom post
    std::int32_t ID = 0;
    Text CoverName;             // a custom post's photo name, "+" while none is picked

    InstPostReleased() = default;
    InstPostReleased(Text name, std::int64_t likes, std::int64_t totalLikes, DateTime date, std::int32_t kind, std::int32_t id,
                     Text coverName)
        : instPostName(std::move(name)), Likes(likes), TotalLikes(totalLikes), ReleaseDate(date), num(kind), ID(id),
          CoverName(std::move(coverName)) {}
    friend bool operator==(const InstPostReleased&, const InstPostReleased&) = default;
};

struct TTsReleased {
    Text ttName;
    std::int64_t Views = 0;
    std::int64_t TotalViews = 0;
    std::int64_t DayViews = 0;  // the views of the latest day
    DateTime ReleaseDate;
    std::int32_t num = 0;
    std::int32_t ID = 0;

    TTsReleased() = default;
    TTsReleased(Text name, std::int64_t views, std::int64_t totalViews, std::int64_t dayViews, DateTime date, std::int32_t kind,
                std::int32_t id)
        : ttName(std::move(name)), Views(views), TotalViews(totalViews), DayViews(dayViews), ReleaseDate(date), num(kind), ID(id) {}
    friend bool operator==(const TTsReleased&, const TTsReleased&) = default;
};

struct TwitPostReleased {
    Text TwitPostName;  // "%custompost%" for a custom post
    std::int64_t Views = 0;
    std::int64_t TotalViews = 0;
    DateTime ReleaseDate;
    std::int32_t num = 0;  // always 0
    std::int32_t ID = 0;
    Text TextPost;

    TwitPostReleased() = default;
    TwitPostReleased(Text name, std::int64_t views, std::int64_t totalViews, DateTime date, std::int32_t kind, std::int32_t id, Text text)
        : TwitPostName(std::move(name)), Views(views), TotalViews(totalViews), ReleaseDate(date), num(kind), ID(id),
          TextPost(std::move(text)) {}
    friend bool operator==(const TwitPostReleased&, const TwitPostReleased&) = default;
};

inline const auto& SchemaOf(nrbf::Tag<InstPostReleased>) {
    using nrbf::Field;
    using nrbf::Prop;
    using R = InstPostReleased;
    static const auto s = nrbf::MakeSchema<R>("InstPostReleased", Prop("instPostName", &R::instPostName), Prop("Likes", &R::Likes),
                                              Prop("TotalLikes", &R::TotalLikes), Prop("ReleaseDate", &R::ReleaseDate),
                                              Field("num", &R::num), Field("ID", &R::ID), Prop("CoverName", &R::CoverName));
    return s;
}

inline const auto& SchemaOf(nrbf::Tag<TTsReleased>) {
    using nrbf::Field;
    using nrbf::Prop;
    using R = TTsReleased;
    static const auto s = nrbf::MakeSchema<R>("TTsReleased", Prop("ttName", &R::ttName), Prop("Views", &R::Views),
                                              Prop("TotalViews", &R::TotalViews), Prop("DayViews", &R::DayViews),
                                              Prop("ReleaseDate", &R::ReleaseDate), Field("num", &R::num), Field("ID", &R::ID));
    return s;
}

inline const auto& SchemaOf(nrbf::Tag<TwitPostReleased>) {
    using nrbf::Field;
    using nrbf::Prop;
    using R = TwitPostReleased;
    static const auto s = nrbf::MakeSchema<R>("TwitPostReleased", Prop("TwitPostName", &R::TwitPostName), Prop("Views", &R::Views),
                                              Prop("TotalViews", &R::TotalViews), Prop("ReleaseDate", &R::ReleaseDate),
                                              Field("num", &R::num), Field("ID", &R::ID), Field("TextPost", &R::TextPost));
    return s;
}

namespace social {
inline constexpr tables::ArrayTexts kPostTexts{"Videos data file not found.", "Error loading Videos data: ", "Error saving Videos data: ",
                                               "All Videos cleared from the database.", "Error clearing Videos from the database: "};

// The number of a new post: one more than the largest in the table, 0 for the first.
template <class R>
std::int32_t NextId(const Array<R>& posts) {
    std::int32_t next = 0;
    if (!posts.IsNull())
        for (const auto& p : posts) next = std::max(next, p.ID + 1);
    return next;
}
}  // namespace social

class InstPostDatabase : public tables::ArrayStore<InstPostReleased> {
public:
    static constexpr const char* kFile = "InstPostReleased{0}.dat";
    explicit InstPostDatabase(Game& game) : ArrayStore(game, kFile, social::kPostTexts) {}
    bool SaveInstPost(const Array<InstPostReleased>& posts) { return Save(posts); }
    Array<InstPostReleased> LoadVideos() { return Load(); }
    void ClearAllVideos() { Clear(); }
    // Loads, numbers the post, appends it and saves; true when the table was written.
    bool Add(InstPostReleased post);
};

class TTsDatabase : public tables::ArrayStore<TTsReleased> {
public:
    static constexpr const char* kFile = "TTsReleased{0}.dat";
    explicit TTsDatabase(Game& game) : ArrayStore(game, kFile, social::kPostTexts) {}
    bool SaveTTs(const Array<TTsReleased>& posts) { return Save(posts); }
    Array<TTsReleased> LoadVideos() { return Load(); }
    void ClearAllVideos() { Clear(); }
    bool Add(TTsReleased post);
};

class TwitPostDatabase : public tables::ArrayStore<TwitPostReleased> {
public:
    static constexpr const char* kFile = "TwitPostReleased{0}.dat";
    explicit TwitPostDatabase(Game& game) : ArrayStore(game, kFile, social::kPostTexts) {}
    bool SaveTwitPost(const Array<TwitPostReleased>& posts) { return Save(posts); }
    Array<TwitPostReleased> LoadVideos() { return Load(); }
    void ClearAllVideos() { Clear(); }
    bool Add(TwitPostReleased post);
};
