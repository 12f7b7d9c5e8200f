// PeerBench: the standard .NET serializer timed on the files nrbf_bench --write-fixtures writes.
//
//   Chartbound.exe DIR    prints "read|write <table> <ms per operation> <bytes>" lines, one pair
//                         for each DIR/<table>.dat (releases-2000, drafts-500, ...)
//
// The record classes match core/SongReleased.h and core/SongData.h member for member, and the
// assembly is Chartbound 1.0.0.0, the library our files name, so no binder is needed.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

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

static class PeerBench {
    // Milliseconds per run of op: the median of five rounds of about 0.4 s each, after a warm-up.
    static double Time(Action op) {
        for (int i = 0; i < 5; ++i) op();
        var rounds = new List<double>();
        for (int round = 0; round < 5; ++round) {
            var watch = Stopwatch.StartNew();
            long runs = 0;
            while (watch.ElapsedMilliseconds < 400 || runs < 5) {
                op();
                ++runs;
            }
            rounds.Add(watch.Elapsed.TotalMilliseconds / runs);
        }
        rounds.Sort();
        return rounds[rounds.Count / 2];
    }

    static void Print(string op, string table, double ms, long bytes) {
        Console.WriteLine(string.Format(CultureInfo.InvariantCulture, "{0} {1} {2:F4} {3}", op, table, ms, bytes));
    }

    static void Bench(string path) {
        var table = Path.GetFileNameWithoutExtension(path);
        var bytes = File.ReadAllBytes(path);
        var formatter = new BinaryFormatter();
        object graph = formatter.Deserialize(new MemoryStream(bytes, false));
        Print("read", table, Time(() => formatter.Deserialize(new MemoryStream(bytes, false))), bytes.Length);

        var output = new MemoryStream(bytes.Length * 2);
        Action write = () => {
            output.SetLength(0);
            formatter.Serialize(output, graph);
        };
        var ms = Time(write);
        Print("write", table, ms, output.Length);
    }

    static int Main(string[] args) {
        if (args.Length != 1) {
            Console.Error.WriteLine("usage: Chartbound.exe DIR");
            return 2;
        }
        var files = Directory.GetFiles(args[0], "*.dat");
        Array.Sort(files, StringComparer.Ordinal);
        foreach (var path in files) Bench(path);
        return 0;
    }
}
