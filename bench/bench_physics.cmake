set(libs vantage_core vantage_physics)
