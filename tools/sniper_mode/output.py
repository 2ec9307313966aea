"""Writing a generator's files, or checking that the committed ones are current."""
import os
import sys


def read(repo, rel):
    try:
        with open(os.path.join(repo, rel), "rb") as f:
            return f.read()
    except OSError:
        return None


def stale_files(repo, files, owned):
    """Files in the generator's own folders that it no longer makes. `owned` holds (folder,
    extension, name filter) triples; the filter (a callable on the file name) may be None."""
    stale = []
    for folder, ext, keep in owned:
        full = os.path.join(repo, folder)
        for f in sorted(os.listdir(full)) if os.path.isdir(full) else []:
            rel = folder + "/" + f
            if f.endswith(ext) and rel not in files and (keep is None or keep(f)):
                stale.append(rel)
    return stale


def write_or_check(repo, files, owned, check_only, generator):
    """Writes `files` (repository path -> bytes) and removes stale ones; with `check_only`, exits 1
    naming every file that differs instead. Returns after writing or a passed check."""
    stale = stale_files(repo, files, owned)
    if check_only:
        differ = [rel for rel, data in sorted(files.items()) if read(repo, rel) != data] + stale
        for rel in differ:
            print("out of date:", rel, file=sys.stderr)
        if differ:
            sys.exit("%d generated files are out of date: run %s" % (len(differ), generator))
        print("every generated file is up to date (%d files)" % len(files))
        return
    for rel in stale:
        os.remove(os.path.join(repo, rel))
    for rel, data in files.items():
        path = os.path.join(repo, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if read(repo, rel) != data:
            with open(path, "wb") as f:
                f.write(data)
