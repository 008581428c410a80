"""A row that cannot run on this front end says so with skip(reason). The table counts it as
skipped, with the reason, and never as passed."""


class Skipped(Exception):
    pass


def skip(reason):
    raise Skipped(reason)
