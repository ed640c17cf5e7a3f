#!/usr/bin/env python3
"""The location generator: what a manifest becomes, and how a broken one is reported."""
import contextlib, io, json, os, shutil, sys, tempfile, unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(REPO, "assets", "templates", "hog", "source"))
import make_locations  # noqa: E402

DATA = os.path.join(REPO, "tests", "data", "hog_layout")
SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s><rect width="10" height="10"/></svg>'


def load(path):
    with open(path, encoding="utf-8") as fh:
        return json.load(fh)


class Folder:
    """A scratch assets root with a few sprites and one manifest."""

    def __init__(self):
        self.root = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.root, "sprites", "hog", "maya"))
        self.sprite("background.svg", 1400, 1920)
        self.sprite("cup.svg", 120, 80)
        self.sprite("torch.svg", 60, 200, ' data-pivot="0.5 0"')
        self.sprite("vase.svg", 90, 90)

    def sprite(self, name, w, h, extra=""):
        with open(os.path.join(self.root, "sprites", "hog", "maya", name), "w") as fh:
            fh.write(SVG % (w, h, w, h, extra))

    def manifest(self, **change):
        m = {"location": "Maya", "background": "sprites/hog/maya/background.svg",
             "objects": [{"key": "HOGCup", "sprite": "sprites/hog/maya/cup.svg", "position": [1, 2], "rotation": 30,
                          "scale": 1.5, "order": 12, "difficulty": "Hard"},
                         {"key": "HOGTorch", "sprite": "sprites/hog/maya/torch.svg", "position": [-2, -1]},
                         {"key": "HOGCup", "sprite": "sprites/hog/maya/cup.svg", "position": [3, 3]}],
             "decoys": [{"sprite": "sprites/hog/maya/vase.svg", "position": [0, 0], "order": 4}]}
        m.update(change)
        return m

    def run(self, manifest):
        path = os.path.join(self.root, "sprites", "hog", "maya", "layout.json")
        with open(path, "w") as fh:
            fh.write(manifest if isinstance(manifest, str) else json.dumps(manifest))
        err = io.StringIO()
        with contextlib.redirect_stdout(io.StringIO()), contextlib.redirect_stderr(err):
            status = make_locations.main(["--root", self.root])
        out = os.path.join(self.root, "templates", "hog", "maya.json")
        tree = load(out) if status == 0 else None
        return status, tree, err.getvalue()


class MakeLocationsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Folder()

    def tearDown(self):
        shutil.rmtree(self.folder.root)

    def test_a_manifest_becomes_a_controller_with_its_picture_objects_and_decoys(self):
        status, tree, err = self.folder.run(self.folder.manifest())
        self.assertEqual(status, 0, err)
        self.assertEqual(tree["name"], "HogMaya")
        controller = tree["components"][0]
        self.assertEqual(controller["type"], "HOGController")
        # Repeated keys get distinct object names.
        self.assertEqual(controller["fields"]["objects"], ["Objects/Cup", "Objects/Torch", "Objects/Cup2"])
        background, decoys, objects = tree["children"]
        # The game puts the root 1.4 up: the picture hangs that far below it.
        for node in (background, decoys, objects):
            self.assertEqual(node["transform"]["position"][:2], [0, -1.4])
        self.assertEqual([c["type"] for c in background["components"]], ["SpriteRenderer", "BoxCollider2D", "HOGBackground"])
        self.assertEqual(background["components"][1]["fields"]["size"], [14, 19.2])

        cup, torch, _ = objects["children"]
        self.assertEqual(cup["transform"], {"position": [1, 2], "rotation": 30, "scale": 1.5})
        types = {c["type"]: c.get("fields", {}) for c in cup["components"]}
        self.assertEqual(types["SpriteRenderer"], {"sprite": "sprites/hog/maya/cup.svg", "sortingOrder": 12})
        self.assertEqual(types["BoxCollider2D"], {"size": [1.2, 0.8], "offset": [0, 0]})
        self.assertEqual(types["HOGObject"], {"translationKey": "HOGCup", "difficulty": "Hard"})
        # A sprite pivoted at its foot: the collider is lifted over the picture.
        torch_box = {c["type"]: c.get("fields", {}) for c in torch["components"]}["BoxCollider2D"]
        self.assertEqual(torch_box, {"size": [0.6, 2], "offset": [0, 1]})
        self.assertEqual(torch["components"][2]["fields"]["difficulty"], "Easy")

        vase = decoys["children"][0]
        self.assertEqual([c["type"] for c in vase["components"]], ["SpriteRenderer"])
        self.assertEqual(vase["components"][0]["fields"]["sortingOrder"], 4)

    def test_a_broken_manifest_names_its_file_and_field_and_writes_nothing(self):
        f = self.folder
        obj = lambda **c: [dict(f.manifest()["objects"][0], **c)]
        cases = [
            ("{not json", "bad JSON at line 1"),
            (f.manifest(location="Atlantis"), "layout.json: location: expected one of Maya, England"),
            (f.manifest(background="sprites/hog/maya/none.svg"), "layout.json: background: no sprite"),
            (f.manifest(objects=[]), "layout.json: objects: expected a list of at least one object"),
            (f.manifest(objects=obj(position=[1])), "objects[0].position: expected [x, y]"),
            (f.manifest(objects=obj(position=[0, 9])), "objects[0].position: (0, 9) lies outside"),
            (f.manifest(objects=obj(difficulty="Tricky")), "objects[0].difficulty: expected one of Easy, Medium, Hard"),
            (f.manifest(objects=obj(key="Cup")), "objects[0].key: expected a translation key starting with HOG"),
            (f.manifest(objects=obj(scale=0)), "objects[0].scale: must be positive"),
            (f.manifest(decoys=[{"sprite": "sprites/hog/maya/gone.svg", "position": [0, 0]}]), "decoys[0].sprite: no sprite"),
            (f.manifest(extra=1), "unknown keys extra"),
        ]
        for manifest, message in cases:
            with self.subTest(message=message):
                status, _, err = f.run(manifest)
                self.assertEqual(status, 1)
                self.assertIn("layout.json", err)
                self.assertIn(message, err)
                self.assertFalse(os.path.exists(os.path.join(f.root, "templates", "hog", "maya.json")))

    def test_the_placeholder_template_of_the_tests_is_what_its_manifest_gives(self):
        out = tempfile.mkdtemp()
        try:
            layout = os.path.join(DATA, "sprites", "hog", "placeholder", "layout.json")
            with contextlib.redirect_stdout(io.StringIO()):
                self.assertEqual(make_locations.main(["--root", DATA, "--out", out, layout]), 0)
            made = load(os.path.join(out, "placeholder.json"))
            kept = load(os.path.join(DATA, "templates", "hog", "placeholder.json"))
            self.assertEqual(made, kept, "regenerate tests/data/hog_layout/templates/hog/placeholder.json")
        finally:
            shutil.rmtree(out)


if __name__ == "__main__":
    unittest.main()
