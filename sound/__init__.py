"""The scores and synthesis recipes of everything Bunwick plays. catalogue.py lists them."""
