"""make_seeds.py FOLDER: small inputs for the fuzzer, cut from the sample drawings a few records at a time."""
import pathlib
import sys
import tempfile

sys.path.append(str(pathlib.Path(__file__).parents[1] / "platform" / "dxf"))
import make_sample

RECORDS_IN_SEED = 6
BY_HAND = ("0 SECTION 2 BLOCKS 0 BLOCK 2 A 0 INSERT 2 *U1 0 ENDBLK 0 BLOCK 2 *U1 0 LINE 0 ENDBLK 0 ENDSEC 0 SECTION 2 ENTITIES "
           "0 INSERT 5 B 102 {ACAD_XDICTIONARY 360 C 102 } 2 *U1 50 30 1001 TALMIRO 1000 TEST_MARKER 1070 1 "
           "1000 partner 1005 B 1000 numbers 1071 1 1000 numbers.0 1071 5 0 INSERT 2 A 0 ENDSEC 0 SECTION 2 OBJECTS "
           "0 DICTIONARY 5 A 0 DICTIONARY 5 C 330 B 3 TALMIRO_FIELDS 360 D 0 XRECORD 5 D 330 C 1 note 1 text 1 # 90 4 "
           "0 GROUP 5 E 340 B 0 ENDSEC 0 EOF")


def lines_of(words):
    return "".join(word + "\n" for word in words.split()).encode()


def sections_of(path):
    lines = path.read_bytes().splitlines(keepends=True)
    records = []
    for code, value in zip(lines[::2], lines[1::2]):
        if int(code) == 0:
            if value == b"ENDSEC\n":
                yield records
                records = []
                continue
            records.append(b"")
        records[-1] += code + value


def main(folder):
    seeds = [lines_of(BY_HAND)]
    for version, number in (("R12", 1009), ("R2000", 1015), ("R2018", 1032)):
        header = lines_of(f"0 SECTION 2 HEADER 9 $ACADVER 1 AC{number} 9 $DWGCODEPAGE 3 ANSI_936 9 $INSBASE 10 0 20 0 0 ENDSEC")
        with tempfile.NamedTemporaryFile() as sample:
            make_sample.main(version, sample.name)
            for opening, *records in sections_of(pathlib.Path(sample.name)):
                for first in range(0, len(records), RECORDS_IN_SEED // 2):
                    seeds.append(header + opening + b"".join(records[first:first + RECORDS_IN_SEED]) + lines_of("0 ENDSEC 0 EOF"))
    for index, seed in enumerate(seeds):
        pathlib.Path(folder, f"seed-{index}").write_bytes(seed)


if __name__ == "__main__":
    main(sys.argv[1])
