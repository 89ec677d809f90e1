"""A speech server for Orca that makes no sound and writes down what it is given to speak, one
JSON string a line, at once, to the file named by ORCA_SPEECH_LOG: what a blind user would hear,
for make a11y-check. It needs no sound device and starts no speech-dispatcher. Orca finds it on
PYTHONPATH by the name given as speechServerFactory in its settings (scripts/a11y_check.sh)."""
import json
import os

from orca import speechserver

_path = os.environ.get("ORCA_SPEECH_LOG")
_heard = open(_path, "a", buffering=1, encoding="utf-8") if _path else None


def _write(text):
    if _heard and text:
        _heard.write(json.dumps(text, ensure_ascii=False) + "\n")


class SpeechServer(speechserver.SpeechServer):
    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        return SpeechServer()

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []

    def speak(self, text=None, acss=None, interrupt=True):
        _write(text)

    def speakCharacter(self, character, acss=None):
        _write(character)

    def sayAll(self, utteranceIterator, progressCallback):
        context = None
        for context, _ in utteranceIterator:
            _write(context.utterance)
            progressCallback(context, speechserver.SayAllContext.PROGRESS)
        if context is not None:
            progressCallback(context, speechserver.SayAllContext.COMPLETED)
