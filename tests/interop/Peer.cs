// Peer: the standard .NET serializer's side of the save-file interop tests.
//
//   Chartbound.exe write DIR             writes every table below as DIR/<kind>.dat and prints them
//   Chartbound.exe read KIND=FILE ...    reads our files and prints them; writes its own FILE.peer
//
// Printing is one "path=value" line per member, the form InteropTest.cpp prints from our
// side: texts as "chars"#n where n numbers the text objects in the order first met (so
// sharing shows), floats as their bit patterns, dates as ticks/kind, lists with their
// count, capacity and change counter. Everything printed is ASCII.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

// ---------------------------------------------------------------- the game's records

[Serializable]
public class PlayerProfile {
    public string Name { get; set; }
    public string FullName { get; set; }
    public int Age { get; set; }
    public int Year { get; set; }
    public int YearOfBirth { get; set; }
    public string Country { get; set; }
    public int FailureStatus { get; set; }
    public int FailureLevel { get; set; }
    public string[] Descs { get; set; }
    public int[] Costs { get; set; }
    public int[] Merchs { get; set; }
    public DateTime Date { get; set; }
    public int EnergySystem { get; set; }
    public int LevelComplexity { get; set; }
    public int EnergyBonusFood { get; set; }
}

// The artist's look with the wardrobe catalogue (plain fields).
[Serializable]
public class ClothesData {
    public int ID;
    public int PurchaseStatus;
    public int Price;
}

[Serializable]
public class JewelryData {
    public int ID;
    public int PurchaseStatus;
    public int Price;
    public int Type;
}

[Serializable]
public class CharacterData {
    public int SkinColor;
    public int Chest;
    public int Eyes;
    public int EyesColor;
    public int Nose;
    public int Lips;
    public int Hairstyle;
    public int Brows;
    public int Beard;
    public int Cloth;
    public int[] Jewelry;
    public string[] HairColor;
    public ClothesData[] AllClothes;
    public JewelryData[] AllJewelry;
}

// The step-by-step creators' carried record.
[Serializable]
public class TempSongData {
    public string songName;
    public string genre;
    public string theme;
}

[Serializable]
public class SongData {
    public string songName;
    public string genre;
    public string theme;
    public string albumStatus;
    public float PrePromo;
    public int[] PrePromoPoints;
    public string Remixed;
    public string VideoStatus;
    public string Feat1;
    public string Feat2;
    public long FeatPrice1;
    public long FeatPrice2;
    public int YourShare;
    public float SongOVR;
    public int[] PointsUpg;
    public int[] IndexesUpg;
    public DateTime CreateDate;
}

[Serializable]
public class SongReleased {
    public string SongName { get; set; }
    public string Genre { get; set; }
    public string Theme { get; set; }
    public DateTime ReleaseDate { get; set; }
    public long[] Streams { get; set; }
    public long AllStreams { get; set; }
    public long TotalStreams { get; set; }
    public long[] TotalStreamsPlat { get; set; }
    public long[] DayStreams { get; set; }
    public long TotalDayStreams { get; set; }
    public string albumStatus { get; set; }
    public string Remixed { get; set; }
    public string VideoStatus { get; set; }
    public string Feat1 { get; set; }
    public string Feat2 { get; set; }
    public int YourShare { get; set; }
    public string Collaborate { get; set; }
    public long sales { get; set; }
    public long salesDay { get; set; }
    public long AllIncome { get; set; }
    public float remainder { get; set; }
    public int[] StatusChart { get; set; }
    public int[] LastPlace { get; set; }
    public string CoverName { get; set; }
    public float ListnsUnbaff { get; set; }
    public float SongOVR { get; set; }
    public string SingleInALB { get; set; }

    public SongReleased() {}
    // As the game's constructor: fresh per-platform arrays, the shared "null" cover and empty album.
    public SongReleased(string songName, string genre, string theme, DateTime releaseDate, long allStreams, long[] streams,
                        long totalStreams, string albumStatus, string remixed, string videoStatus, string feat1, string feat2,
                        int yourShare, string collaborate, float listnsUnbaff, float songOVR) {
        SongName = songName; Genre = genre; Theme = theme; ReleaseDate = releaseDate; Streams = streams;
        AllStreams = allStreams; TotalStreams = totalStreams; TotalStreamsPlat = new long[4]; DayStreams = new long[4];
        this.albumStatus = albumStatus; Remixed = remixed; VideoStatus = videoStatus; Feat1 = feat1; Feat2 = feat2;
        YourShare = yourShare; Collaborate = collaborate; StatusChart = new[] {-1, -1, -1, -1};
        LastPlace = new[] {-1, -1, -1, -1}; CoverName = "null"; ListnsUnbaff = listnsUnbaff; SongOVR = songOVR;
        SingleInALB = "";
    }
}

// ---------------------------------------------------------------- test records

[Serializable]
public class Shelf {
    public string Label { get; set; }
    public int Slot;
}

// Every member kind the game's records use.
[Serializable]
public class Kitchen {
    public string Shared1 { get; set; }
    public string Shared2 { get; set; }
    public string NullText { get; set; }
    public string EmptyText { get; set; }
    public string Unicode { get; set; }
    public bool Yes;
    public bool No;
    public byte U8;
    public sbyte I8;
    public short I16;
    public ushort U16;
    public int I32;
    public uint U32;
    public long I64;
    public ulong U64;
    public float F32;
    public float F32NegZero;
    public float F32NaN;
    public float F32Inf;
    public float F32Subnormal;
    public double F64;
    public double F64NegZero;
    public double F64NaN;
    public double F64NegInf;
    public double F64Subnormal;
    public DateTime DateNone;
    public DateTime DateUtc;
    public DateTime DateLocal;
    public DateTime DateMax;
    public bool[] Bools;
    public byte[] U8s;
    public sbyte[] I8s;
    public short[] I16s;
    public ushort[] U16s;
    public int[] I32s;
    public uint[] U32s;
    public long[] I64s;
    public ulong[] U64s;
    public float[] F32s;
    public double[] F64s;
    public DateTime[] Dates;
    public string[] Names;
    public int[] EmptyInts;
    public string[] EmptyNames;
    public int[] NullInts;
    public Shelf Top;
    public Shelf Bottom;
    public Shelf[] Shelves;
    public Shelf[] EmptyShelves;
    public List<Shelf> ShelfList;
    public List<string> Labels;
    public List<Shelf> NoShelves;
    public List<string> NoLabels;
    public List<string> NullLabels;
}

// Two new lists of one element type: the runtime gives both the same empty storage array.
[Serializable]
public class Pantry {
    public List<Shelf> First;
    public List<Shelf> Second;
}

// ---------------------------------------------------------------- the tables, as InteropTest.cpp builds them

static class Tables {
    public static readonly string[] Kinds = {"profile", "songs", "releases", "kitchen", "pantry", "temp", "look"};

    // A text object of its own; literals would all be one interned object.
    static string Fresh(string s) { return new string(s.ToCharArray()); }
    static float F32(uint bits) { return BitConverter.ToSingle(BitConverter.GetBytes(bits), 0); }
    static double F64(ulong bits) { return BitConverter.Int64BitsToDouble(unchecked((long)bits)); }

    public static object Make(string kind) {
        switch (kind) {
            case "profile": return NewSlotProfile();
            case "songs": return Drafts();
            case "releases": return Releases();
            case "kitchen": return MakeKitchen();
            case "pantry": return new Pantry {First = new List<Shelf>(), Second = new List<Shelf>()};
            case "look": return NewSlotLook();
            case "temp":
                return new TempSongData {songName = Fresh("Caf\u00e9 Noir \u2014 \u6771\u4eac"), genre = Fresh("Jazz"), theme = Fresh("City")};
        }
        throw new ArgumentException("unknown table " + kind);
    }

    static PlayerProfile NewSlotProfile() {
        return new PlayerProfile {
            Name = Fresh("Name"), FullName = Fresh("Full Name"), Age = 18, Year = 2024, YearOfBirth = 2006,
            Country = Fresh("Norway"), Descs = new string[4], Costs = new[] {200, 100, 0}, Merchs = new int[5],
            EnergySystem = 100,
        };
    }

    // A new slot's look: the store's defaults, the three hair colours texts of their own.
    static CharacterData NewSlotLook() {
        int[] clothPrices = {100, 100, 100, 180, 180, 180, 180, 180, 180, 350, 520, 1100, 1400, 2200, 2200, 2200, 2900,
                             2900, 3500, 4200, 4500, 5300, 6500, 7100, 7100, 8000, 8700, 10500, 10500, 14800, 16900, 19900,
                             19900};
        var clothes = new List<ClothesData> {new ClothesData {ID = -2, PurchaseStatus = 1}, new ClothesData {ID = -1, PurchaseStatus = 1}};
        for (int id = 0; id < clothPrices.Length; ++id) clothes.Add(new ClothesData {ID = id, Price = clothPrices[id]});
        int[] jewelPrices = {6200, 9900, 12000, 13300, 15500, 18900, 37000, 55000, 86000, 25000000};
        int[] jewelPlaces = {0, 0, 1, 0, 1, 0, 0, 1, 0, 2};
        var jewels = new JewelryData[10];
        for (int id = 0; id < 10; ++id) jewels[id] = new JewelryData {ID = id, Price = jewelPrices[id], Type = jewelPlaces[id]};
        return new CharacterData {
            SkinColor = 3, Cloth = -1, Jewelry = new[] {-1, -1, -1},
            HairColor = new[] {Fresh("#260000"), Fresh("#260000"), Fresh("#260000")},
            AllClothes = clothes.ToArray(), AllJewelry = jewels,
        };
    }

    static SongData Draft(string name, string genre, string theme, string album, float prePromo, int[] prePromoPoints,
                          string remixed, string feat1, long featPrice1, int share, float ovr, int[] points, int[] indexes,
                          DateTime created) {
        return new SongData {
            songName = name, genre = genre, theme = theme, albumStatus = album, PrePromo = prePromo,
            PrePromoPoints = prePromoPoints, Remixed = remixed, VideoStatus = "false", Feat1 = feat1, Feat2 = "",
            FeatPrice1 = featPrice1, FeatPrice2 = 0, YourShare = share, SongOVR = ovr, PointsUpg = points,
            IndexesUpg = indexes, CreateDate = created,
        };
    }

    static List<SongData> Drafts() {
        var list = new List<SongData>();
        list.Add(Draft(Fresh("Midnight Drive"), Fresh("Pop"), Fresh("Love"), "%singlestatus%", 0f, new int[4], "false", "",
                       0, 100, 6.5f, new[] {3, 4}, new[] {1, 0, 2}, new DateTime(2024, 1, 1, 9, 30, 0)));
        list.Add(Draft(Fresh("Glass Hearts (Remix)"), Fresh("Electronic"), Fresh("Heartbreak"), Fresh("Night Tapes"), 12.5f,
                       new[] {5, 0, 10, 2}, "true", Fresh("Nova"), 25000, 70, 8.25f, new[] {10, 12}, new[] {2, 2, 1},
                       new DateTime(2024, 2, 29, 23, 59, 59)));
        list.Add(Draft(Fresh("Caf\u00e9 Noir \u2014 \u6771\u4eac"), Fresh("Jazz"), Fresh("City"), "%singlestatus%", 0.1f,
                       new[] {0, 0, 0, 1}, "false", "", 0, 100, 0.1f, new[] {0, 0}, new[] {0, 0, 0},
                       new DateTime(2025, 12, 31)));
        return list;
    }

    static SongReleased[] Releases() {
        var cover = Fresh("20240301120000_17");
        var first = new SongReleased(Fresh("Midnight Drive"), Fresh("Pop"), Fresh("Love"), new DateTime(2024, 3, 1), 300,
                                     new long[] {100, 100, 50, 50}, 0, "%singlestatus%", "false", "false", "", "", 100,
                                     "", 1.0f, 6.5f);
        first.CoverName = cover;
        first.sales = 12;
        first.AllIncome = 3456789012345L;
        first.remainder = 0.375f;
        first.StatusChart = new[] {0, 3, -1, 2};
        first.LastPlace = new[] {12, 3, -1, 40};
        var second = new SongReleased(Fresh("Glass Hearts (Remix)"), Fresh("Electronic"), Fresh("Heartbreak"),
                                      new DateTime(2024, 3, 8, 18, 0, 0), 0, new long[] {0, 0, 0, 0}, 0,
                                      Fresh("Night Tapes"), "Remixed", "true", Fresh("Nova"), "", 70, Fresh("Nova"), 0.5f,
                                      8.25f);
        second.CoverName = cover;
        second.TotalStreams = 9000000000L;
        second.DayStreams = new long[] {-1, long.MaxValue, 0, 7};
        return new[] {first, second};
    }

    static Kitchen MakeKitchen() {
        var shared = Fresh("shared counter");
        var d = Fresh("d");
        var names = new List<string> {"a", null, "b", null, null, shared};
        names.AddRange(new string[255]);
        names.Add("c");
        names.AddRange(new string[256]);
        names.Add(d);
        names.Add(d);
        names.AddRange(new string[1000]);

        var shelfList = new List<Shelf>(8) {
            new Shelf {Label = Fresh("one"), Slot = 1}, new Shelf {Label = Fresh("two"), Slot = 2},
            new Shelf {Label = Fresh("three"), Slot = 3},
        };
        shelfList.RemoveAt(1);
        var labels = new List<string>(6) {Fresh("x"), null, shared, ""};

        return new Kitchen {
            Shared1 = shared, Shared2 = shared, NullText = null, EmptyText = "",
            Unicode = "Beyonc\u00e9 \u2013 \u6771\u4eac \U0001F3A4 \u03a9",
            Yes = true, No = false,
            U8 = 255, I8 = -128, I16 = short.MinValue, U16 = ushort.MaxValue, I32 = int.MinValue, U32 = uint.MaxValue,
            I64 = long.MinValue, U64 = ulong.MaxValue,
            F32 = 0.1f, F32NegZero = -0.0f, F32NaN = F32(0x7FC00123u), F32Inf = float.PositiveInfinity,
            F32Subnormal = F32(0x00012345u),
            F64 = Math.PI, F64NegZero = -0.0, F64NaN = F64(0xFFF8000000000ABCul), F64NegInf = double.NegativeInfinity,
            F64Subnormal = F64(0x000FFFFFFFFFFFFFul),
            DateNone = new DateTime(),
            DateUtc = new DateTime(2024, 3, 1, 12, 30, 45, DateTimeKind.Utc).AddTicks(1234567),
            DateLocal = new DateTime(2025, 7, 14, 9, 5, 0, DateTimeKind.Local),
            DateMax = DateTime.MaxValue,
            Bools = new[] {true, false, true, true},
            U8s = new byte[] {0, 1, 127, 128, 255},
            I8s = new sbyte[] {-128, -1, 0, 1, 127},
            I16s = new short[] {short.MinValue, -1, 0, 1, short.MaxValue},
            U16s = new ushort[] {0, 1, 32768, ushort.MaxValue},
            I32s = new[] {int.MinValue, -1, 0, 1, int.MaxValue},
            U32s = new uint[] {0, 1, 0x80000000u, uint.MaxValue},
            I64s = new[] {long.MinValue, -1L, 0L, 1L, long.MaxValue},
            U64s = new ulong[] {0, 1, 0x8000000000000000ul, ulong.MaxValue},
            F32s = new[] {-0.0f, F32(0xFFC00001u), float.PositiveInfinity, float.NegativeInfinity, F32(1u), float.MaxValue, 1.5f},
            F64s = new[] {-0.0, F64(0x7FF0000000000001ul), double.PositiveInfinity, F64(1ul), double.MaxValue, 0.1},
            Dates = new[] {
                new DateTime(), DateTime.MaxValue, new DateTime(DateTime.MaxValue.Ticks, DateTimeKind.Utc),
                new DateTime(0, DateTimeKind.Local), new DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind.Utc),
            },
            Names = names.ToArray(),
            EmptyInts = new int[0], EmptyNames = new string[0], NullInts = null,
            Top = new Shelf {Label = shared, Slot = 7}, Bottom = null,
            Shelves = new[] {new Shelf {Label = Fresh("left"), Slot = 1}, new Shelf {Label = null, Slot = -2}},
            EmptyShelves = new Shelf[0],
            ShelfList = shelfList, Labels = labels,
            NoShelves = new List<Shelf>(), NoLabels = new List<string>(), NullLabels = null,
        };
    }
}

// ---------------------------------------------------------------- printing

sealed class SameObject : IEqualityComparer<object> {
    public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
    public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
}

sealed class Canon {
    readonly StringBuilder out_ = new StringBuilder();
    readonly Dictionary<object, int> textIds_ = new Dictionary<object, int>(new SameObject());

    public override string ToString() { return out_.ToString(); }

    void Line(string path, string value) { out_.Append(path).Append('=').Append(value).Append('\n'); }

    // "<Name>k__BackingField" prints as "Name", as the C++ member is called.
    static string MemberName(FieldInfo f) {
        var n = f.Name;
        return n.StartsWith("<") && n.EndsWith(">k__BackingField") ? n.Substring(1, n.Length - 17) : n;
    }

    string TextValue(string s) {
        if (s == null) return "null";
        int id;
        if (!textIds_.TryGetValue(s, out id)) {
            id = textIds_.Count;
            textIds_.Add(s, id);
        }
        var b = new StringBuilder("\"");
        foreach (byte c in new UTF8Encoding(false, true).GetBytes(s)) {
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') b.Append((char)c);
            else b.Append("\\x").Append(c.ToString("X2"));
        }
        return b.Append("\"#").Append(id).ToString();
    }

    static bool IsScalar(Type t) { return t.IsPrimitive || t == typeof(DateTime); }

    static string Scalar(object v) {
        if (v is bool) return (bool)v ? "true" : "false";
        if (v is float) return "f" + BitConverter.ToUInt32(BitConverter.GetBytes((float)v), 0).ToString("X8");
        if (v is double) return "d" + BitConverter.DoubleToInt64Bits((double)v).ToString("X16");
        if (v is DateTime) return ((DateTime)v).Ticks.ToString(CultureInfo.InvariantCulture) + "/" + ((DateTime)v).Kind;
        return Convert.ToString(v, CultureInfo.InvariantCulture);
    }

    // Scalars and texts on one line; runs of nulls as null*n.
    string Elements(IEnumerable items, bool texts) {
        var parts = new List<string>();
        int nulls = 0;
        foreach (var e in items) {
            if (texts && e == null) { ++nulls; continue; }
            if (nulls > 0) { parts.Add(nulls == 1 ? "null" : "null*" + nulls); nulls = 0; }
            parts.Add(texts ? TextValue((string)e) : Scalar(e));
        }
        if (nulls > 0) parts.Add(nulls == 1 ? "null" : "null*" + nulls);
        return "[" + string.Join(",", parts) + "]";
    }

    public void Record(string path, object r) {
        foreach (var f in r.GetType().GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic))
            Member(path + "." + MemberName(f), f.FieldType, f.GetValue(r));
    }

    public void Member(string path, Type t, object v) {
        if (t == typeof(string)) {
            Line(path, TextValue((string)v));
        } else if (IsScalar(t)) {
            Line(path, Scalar(v));
        } else if (v == null) {
            Line(path, "null");
        } else if (t.IsArray) {
            var e = t.GetElementType();
            var a = (Array)v;
            if (e == typeof(string) || IsScalar(e)) {
                Line(path, Elements(a, e == typeof(string)));
            } else {
                Line(path, "array " + a.Length);
                for (int i = 0; i < a.Length; ++i) Member(path + "[" + i + "]", e, a.GetValue(i));
            }
        } else if (t.IsGenericType && t.GetGenericTypeDefinition() == typeof(List<>)) {
            var e = t.GetGenericArguments()[0];
            var list = (IList)v;
            var capacity = (int)t.GetProperty("Capacity").GetValue(v, null);
            var version = (int)t.GetField("_version", BindingFlags.Instance | BindingFlags.NonPublic).GetValue(v);
            Line(path, "list " + list.Count + "/" + capacity + " v" + version);
            if (e == typeof(string)) Line(path + ".items", Elements(list, true));
            else for (int i = 0; i < list.Count; ++i) Member(path + "[" + i + "]", e, list[i]);
        } else {
            Line(path, t.Name);
            Record(path, v);
        }
    }

    // A table: a record, an array of records or a list, printed from its root.
    public static string Of(object table) {
        var c = new Canon();
        c.Member("t", table.GetType(), table);
        return c.ToString();
    }
}

// ---------------------------------------------------------------- entry point

static class Program {
    static void Save(object table, string path) {
        using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, table);
    }

    static int Main(string[] args) {
        var stdout = Console.Out;
        if (args.Length == 2 && args[0] == "write") {
            foreach (var kind in Tables.Kinds) {
                var table = Tables.Make(kind);
                Save(table, Path.Combine(args[1], kind + ".dat"));
                stdout.Write("== " + kind + "\n" + Canon.Of(table));
            }
            return 0;
        }
        if (args.Length >= 2 && args[0] == "read") {
            for (int i = 1; i < args.Length; ++i) {
                var at = args[i].IndexOf('=');
                var kind = args[i].Substring(0, at);
                var path = args[i].Substring(at + 1);
                stdout.Write("== " + kind + "\n");
                try {
                    object table;
                    using (var f = File.OpenRead(path)) table = new BinaryFormatter().Deserialize(f);
                    stdout.Write(Canon.Of(table));
                } catch (Exception e) {
                    // One line, so the other tables still compare.
                    stdout.Write("error=" + e.GetType().Name + ": " + e.Message.Replace('\n', ' ') + "\n");
                }
                Save(Tables.Make(kind), path + ".peer");
            }
            return 0;
        }
        Console.Error.WriteLine("usage: Chartbound.exe write DIR | read KIND=FILE...");
        return 2;
    }
}
