"""Writing generated files: the folder is made when missing, text is UTF-8."""
import json, os


def write(path, text):
    """Writes `text` to `path`; returns the path."""
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)
    return path


def write_json(path, data, indent=2, final_newline=True):
    """Writes `data` as indented JSON, non-ASCII letters as they are; returns the path."""
    text = json.dumps(data, indent=indent, ensure_ascii=False)
    return write(path, text + ("\n" if final_newline else ""))
