# Regenerates every interface template into the folder above this one:  python3 make_all.py
import dialogs, screens, tutorial

dialogs.write_all()
screens.write_all()
tutorial.write_all()

# What the templates ask of the component registrations: every type with the fields it is given.
import json, os, collections
used = collections.defaultdict(set)
root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
def visit(node):
    for c in node.get("components", []):
        used[c["type"]].update(c.get("fields", {}).keys())
        if c["type"] == "Button" or c["type"] == "UIScreen":
            for f in ("onClick", "onShown"):
                for call in c.get("fields", {}).get(f, []):
                    used["%s.%s()" % (call["component"], call["method"])].add("(bound method)")
    for ch in node.get("children", []):
        visit(ch)
for dirpath, _, files in os.walk(root):
    if "/_" in dirpath: continue
    for fn in files:
        if fn.endswith(".json"):
            visit(json.load(open(os.path.join(dirpath, fn))))
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "USED_TYPES.md"), "w") as out:
    out.write("# Component types and fields the interface templates use\n\n(written by make_all.py)\n\n")
    for t in sorted(used):
        out.write("- `%s`: %s\n" % (t, ", ".join("`%s`" % x for x in sorted(used[t])) or "no fields"))
